#pragma once

// The page's script (page.js), as the backend calls it. An element is known by a number,
// never 0; a tree's items by numbers of their tree's. Texts are UTF-8. The calls marked
// "waits" return only once what they wait for has happened: the program's stack waits
// meanwhile, and the page goes on.
namespace vcl::web {
class Window;
}

extern "C" {

// A form's window, hidden, on the page or in the window `owner`; its client area takes its
// controls.
int page_form(int owner);
// A button, and a tree, in the client area of `parent`, queueing `target` when clicked.
int page_button(int parent, vcl::web::Window* target);
int page_tree(int parent);
void page_remove(int element);

// The element's place and size: a form's on the page with its frame, a control's in its
// form's client area.
void page_place(int element, int left, int top, int width, int height);
void page_setAccessibleName(int element, const char* name);
// A form's caption in its title bar; a button's caption.
void page_setCaption(int element, const char* caption);
// A form's client area drawn in `family` (none: the page's), `pixels` high (0: the page's),
// `styles` a set of bits, 1 bold, 2 italic, 4 underlined, 8 struck out.
void page_setFont(int form, const char* family, int pixels, int styles);
// Tab moves through `elements`, the first `count`, in this order, then the form's others.
void page_setTabOrder(int form, const int* elements, int count);

// A picture from the bytes of a PNG, for as long as the program runs.
int page_picture(const char* bytes, int size);
// The button's glyph, `picture` drawn `pixels` wide, `dense` in its place on dense screens;
// 0 for none.
void page_setGlyph(int button, int picture, int dense, int pixels);
// The page's icon.
void page_setIcon(int picture);

void page_setIndent(int tree, int pixels);
// The tree's items show pictures `width` wide from `strip`, `count` side by side; 0 for none.
void page_setImages(int tree, int strip, int width, int count);
// An item under the item `parent` of the tree, or at its top level for 0, the last there.
int page_addItem(int tree, int parent, const char* text);
// The pictures an item shows, normally and while selected; none for an index out of the
// tree's strip. An item not told shows pictures 0 and 0.
void page_setItemPictures(int tree, int item, int normal, int selected);
void page_clearTree(int tree);

// Shows the form as the page's window, its caption the page's title.
void page_run(int form);
// Waits until the user does something to a window, and gives it; or null when woken for
// the program's own sake.
vcl::web::Window* page_next();
// Waits for the user to pick a file or not, in the browser's own chooser; the picked file's
// name (to be freed), null when cancelled.
char* page_chooseFile();
// Copies up to `limit` bytes of the start of the picked file of that name into `buffer`;
// the count, or -1 when no file of that name was picked.
int page_readPicked(const char* name, char* buffer, int limit);
// Waits while a modal error box captioned `title` shows `message`, until it is dismissed.
void page_showBox(const char* title, const char* message);
}
