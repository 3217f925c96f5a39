#pragma once
// Edits that cannot take more than their column holds: the text is kept within a
// width in code page 949 bytes as it is typed or pasted. What does not fit of an
// insertion is dropped from its end; the text around it stays.
#include <QValidator>
#include <initializer_list>

class QLineEdit;
class QPlainTextEdit;
class QWidget;
namespace db {
class Table;
}

namespace qvs {

class Cp949WidthValidator : public QValidator {
    Q_OBJECT
public:
    Cp949WidthValidator(int bytes, QObject* parent);
    int bytes() const { return bytes_; }
    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

private:
    int bytes_;
};

// `text` within `bytes`: characters just before `pos` (the end of what was just
// inserted) are dropped until it fits, then the end if still too long; `pos`
// follows. A text that fits is left alone.
void KeepWithinBytes(QString& text, int& pos, int bytes);

void LimitBytes(QLineEdit* edit, int bytes);
void LimitBytes(QPlainTextEdit* edit, int bytes);

// Limits each edit (QLineEdit or QPlainTextEdit) to the width of the table's text
// column its object name gives after the prefix: "ed_patnme" -> PATNME. An edit
// that names no text column of the table with a width is refused
// (std::logic_error): the form and the list disagree.
void LimitToColumns(const db::Table& table, std::initializer_list<QWidget*> edits);
// The same for an edit whose name is not its column's ("ed_addrs1" writing ADDRS2).
void LimitToColumn(const db::Table& table, const char* column, QWidget* edit);
// The same for several: LimitToColumns(IMOCODST, {{"VALU01", ui->ed_value1}, {"VALU02", ui->ed_value2}}).
struct ColumnEdit {
    const char* column;
    QWidget* edit;
};
void LimitToColumns(const db::Table& table, std::initializer_list<ColumnEdit> edits);

// The width the edit is held to, 0 when none.
int LimitOf(const QWidget* edit);

}  // namespace qvs
