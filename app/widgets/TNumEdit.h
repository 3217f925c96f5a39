#pragma once
// One-line edit for amounts and counts: accepts only a number, shows it in its
// display pattern padded with blanks to the right edge, and reads it back as a
// floating-point number.
#include <QLineEdit>

class TNumEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(double Value READ Value WRITE setValue)
    Q_PROPERTY(QString DisplayFormat READ DisplayFormat WRITE setDisplayFormat)
public:
    explicit TNumEdit(QWidget* parent = nullptr);

    // The number of the text ("", "-" and the separator alone read as 0).
    // A text that is no number is reset to 0 and reads as 0.
    double Value();
    void setValue(double v);

    // "#", "0", "," and "." pattern ("###,###,##0"); empty: the shortest general form.
    QString DisplayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& pattern);

    QString decimalSeparator() const { return decimalSep_; }

signals:
    // Every typed character, before the control decides on it; a handler may
    // change it, or set it to QChar() to drop it.
    void keyPress(QChar& key);

protected:
    void focusInEvent(QFocusEvent* e) override;   // DoEnter
    void focusOutEvent(QFocusEvent* e) override;  // DoExit
    void keyPressEvent(QKeyEvent* e) override;    // KeyDown and KeyPress

private:
    void FormatText();
    void showNumber(double v);
    // The typed character's fate; false when it is dropped (the text may have been replaced).
    bool acceptChar(QChar ch);
    int clientWidth() const;

    QString displayFormat_;
    QString decimalSep_;
};

// A number in a "#", "0", "," and "." pattern; halves round away from zero.
// `decimalSep` stands for the pattern's ".".
QString FormatFloat(const QString& pattern, double value, const QString& decimalSep = QStringLiteral("."));
