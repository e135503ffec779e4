/*
 * Edits a private copy of the owner widget's font, taken at construction, which the widget
 * receives only in Loaded, so a setter called later shows nothing until Loaded runs again.
 */
#include "vcl/TFont.h"

#include <QWidget>

#include <cstdlib>

#include "vcl/Exception.h"

TFont::TFont(QWidget& owner) : QObject(&owner), owner(owner), font(owner.font()) {
    setObjectName(QStringLiteral("Font"));
}

int TFont::Height() const {
    return -font.pixelSize();
}

void TFont::SetHeight(int pixels) {
    // Descriptions give heights as negative pixels while Qt takes positive sizes, so -11 is stored
    // as 11 and Height gives back -11.
    font.setPixelSize(std::abs(pixels));
}

void TFont::SetName(const QString& family) {
    font.setFamilies({family});
    font.setStyleHint(QFont::SansSerif);
}

QStringList TFont::Style() const {
    QStringList styles;
    if (font.bold())
        styles << QStringLiteral("fsBold");
    if (font.italic())
        styles << QStringLiteral("fsItalic");
    if (font.underline())
        styles << QStringLiteral("fsUnderline");
    if (font.strikeOut())
        styles << QStringLiteral("fsStrikeOut");
    return styles;
}

void TFont::SetStyle(const QStringList& styles) {
    static const QStringList known{QStringLiteral("fsBold"), QStringLiteral("fsItalic"),
                                   QStringLiteral("fsUnderline"), QStringLiteral("fsStrikeOut")};
    // The names are checked before the font is touched, so an unknown one raises Exception with
    // the styles unchanged.
    for (const QString& style : styles)
        if (!known.contains(style))
            throw Exception(QStringLiteral("Unknown font style %1").arg(style));
    font.setBold(styles.contains(known[0]));
    font.setItalic(styles.contains(known[1]));
    font.setUnderline(styles.contains(known[2]));
    font.setStrikeOut(styles.contains(known[3]));
}

void TFont::Loaded() {
    owner.setFont(font);
}
