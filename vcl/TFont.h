#pragma once

#include <QFont>
#include <QObject>
#include <QStringList>

class QWidget;

// The font of a form, which its controls take. Its properties reach the form together, once
// the description has set them all (Loaded).
class TFont : public QObject {
    Q_OBJECT
    Q_PROPERTY(TFontCharset Charset MEMBER charset)
    Q_PROPERTY(TColor Color MEMBER color)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(QStringList Style READ Style WRITE SetStyle)

public:
    // Only the character set the platform picks itself.
    enum TFontCharset { DEFAULT_CHARSET };
    Q_ENUM(TFontCharset)
    // Only the desktop's text colour, which Qt's palette already gives.
    enum TColor { clWindowText };
    Q_ENUM(TColor)

    explicit TFont(QWidget& owner);

    // The height of the characters in pixels, stored negative as descriptions have it.
    int Height() const;
    void SetHeight(int pixels);
    QString Name() const { return font.family(); }
    // Where the named family is missing, the platform's sans-serif stands in.
    void SetName(const QString& family);
    // A subset of fsBold, fsItalic, fsUnderline, fsStrikeOut.
    QStringList Style() const;
    void SetStyle(const QStringList& styles);

    // Gives the form the font as its properties now describe it.
    Q_INVOKABLE void Loaded();

private:
    QWidget& owner;
    QFont font;
    TFontCharset charset = DEFAULT_CHARSET;
    TColor color = clWindowText;
};
