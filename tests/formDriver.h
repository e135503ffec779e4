#pragma once

#include <string>
#include <vector>

class TBitBtn;
class TForm;
class TImageList;
class TTreeNode;
class TTreeView;
class TWinControl;

// Forms as a user sees and handles them, on every platform: each backend's test driver
// implements these with that platform's own means.
namespace formDriver {

// Shows `form` on the screen, active, as the application shows its main form.
void show(TForm& form);
bool isShown(TForm& form);

// A form's outer place and size, frame included, "left,top widthxheight"; and its caption.
std::string outerPlace(TForm& form);
std::string caption(TForm& form);

// A control's place and size in its form's client area, "left,top widthxheight"; the name
// a screen reader tells for it; its font as it draws with it, "11 px Family[ bold]...".
std::string place(TWinControl& control);
std::string accessibleName(TWinControl& control);
std::string font(TWinControl& control);

// The control that Tab moves the focus to from `control`, and the first control in Tab order.
TWinControl* tabFrom(TForm& form, TWinControl& control);
TWinControl* firstInTabOrder(TForm& form);

// A button's caption, and whether it shows a glyph.
std::string caption(TBitBtn& button);
bool hasGlyph(TBitBtn& button);

// A tree's step from one level to the next, in pixels, and whether its nodes take their
// pictures from `images`.
int indent(TTreeView& tree);
bool showsImagesOf(TTreeView& tree, TImageList& images);
// The pictures of its tree's images that `node` shows, "normal/selected"; -1 for none.
std::string pictures(TTreeView& tree, TTreeNode& node);
// The colour of picture `index` of `images` at `x`, `y`, as 0xRRGGBB.
unsigned colour(TImageList& images, int index, int x, int y);
// Selects `node` and renames it as a user does: F2, `typed` (ASCII), Enter; and a node's
// label as the tree shows it.
void renameWithF2(TTreeView& tree, TTreeNode& node, const std::string& typed);
std::string label(TTreeView& tree, TTreeNode& node);

// Clicks `button` as a user does, and returns the message boxes shown meanwhile, each
// "ICON box, MODALITY, caption: text" as the user sees it, dismissed as the user does: ICON
// error, warning, information, question or plain; MODALITY modal when the button's window
// took no input while it was up, else modeless.
std::vector<std::string> click(TBitBtn& button);

} // namespace formDriver
