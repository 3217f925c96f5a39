#include "app/excel/ExcelExport.h"

#include "app/common/Utilities.h"
#include "app/kit/BusyCursor.h"

#include "platform/core/Config.h"
#include "platform/core/SafeFile.h"
#include "platform/grid/StringGrid.h"

#include <xlsxwriter.h>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QStatusBar>
#include <QUrl>

#include <algorithm>
#include <tuple>
#include <vector>

#include <unistd.h>

int SheetDisplayWidth(const QString& text)
{
    int w = 0;
    for (QChar c : text)
        w += c.unicode() >= 0x1100 ? 2 : 1;
    return w;
}

namespace {

// The grid's cells, header rows included, under the title in row 1, column 3;
// the resident numbers of the columns named masked below the header.
excel::Sheet gridSheet(const StringGrid& grid, const QString& title, const QList<int>& residentColumns,
                       excel::Recipient recipient)
{
    excel::Sheet sheet{
        .name = {}, .cells = {{1, 3, title}}, .fitFromRow = 3, .textColumns = {}, .recipient = recipient};
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.colCount(); ++c) {
            const bool masked = r >= qMax(grid.fixedRows(), 1) && residentColumns.contains(c);
            sheet.cells.append({r + 3, c + 2, masked ? excel::MaskedResidentCell(grid.cells(c, r)) : grid.cells(c, r)});
        }
    return sheet;
}

// Shows the text on the status line of the screen a widget is on: the status
// bar (or the status label) of its nearest ancestor up to its window or its
// frame in the main window's area. False when that screen has none.
bool showOnStatusLine(QWidget* from, const QString& text)
{
    for (QWidget* w = from; w; w = w->parentWidget()) {
        if (auto* bar = w->findChild<QStatusBar*>()) {
            bar->showMessage(text);
            return true;
        }
        if (auto* label = w->findChild<QLabel*>(QStringLiteral("StatusBar1"))) {
            label->setText(text);
            return true;
        }
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w))
            break;
    }
    return false;
}

void message(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ExcelMessage"));
    box.exec();
}

}  // namespace

namespace {
qvs::FileWriteFailure& lastFailure()
{
    static qvs::FileWriteFailure f;
    return f;
}
}  // namespace

bool SaveWorkbook(const QString& fileName, const std::function<bool(const QString& tempName)>& write)
{
    const QString target = QFileInfo(fileName).absoluteFilePath();
    const QString bak = target + QStringLiteral(".bak");
    // The old file is kept as ".bak" (a link, made only when none is there yet)
    // before the new one is renamed over it; a failure takes the link back.
    const bool linked = QFileInfo::exists(target) && !QFileInfo::exists(bak) &&
                        ::link(QFile::encodeName(target).constData(), QFile::encodeName(bak).constData()) == 0;
    // A workbook is a zip archive: whole when it ends in the archive's end record.
    const auto whole = [](const QByteArray& bytes) {
        const qsizetype end = bytes.lastIndexOf(QByteArray("PK\x05\x06", 4));
        return end >= 0 && end + 22 <= bytes.size();
    };
    lastFailure() = qvs::writeFileBy(target, write, whole);
    if (lastFailure().failed() && linked)
        QFile::remove(bak);
    return !lastFailure().failed();
}

qvs::FileWriteFailure LastWorkbookFailure() { return lastFailure(); }

bool WriteGridWorkbook(const StringGrid& grid, const QString& title, const QString& fileName,
                       const QList<int>& residentColumns, excel::Recipient recipient)
{
    return excel::WriteSheets(fileName, {gridSheet(grid, title, residentColumns, recipient)});
}

void ExportWorkbook(QWidget* parent, const std::function<bool(const QString& fileName)>& write)
{
    const QString folder = qvs::dataPath(QStringLiteral("excel"));
    qvs::makeFolder(folder);

    QMessageBox ask(QMessageBox::Question, QStringLiteral("Excel저장"), QStringLiteral("Excel화일로 저장하시겠습니까?"),
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    ask.setObjectName(QStringLiteral("ExcelQuestion"));
    if (ask.exec() != QMessageBox::Ok)
        return;

    QFileDialog save(parent, QString(), folder, QStringLiteral("엑셀화일(*.xlsx)"));
    save.setObjectName(QStringLiteral("ExcelSaveDialog"));
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.setDefaultSuffix(QStringLiteral("xlsx"));
    save.setOption(QFileDialog::DontConfirmOverwrite);  // an existing file is kept as ".bak"
    if (save.exec() != QDialog::Accepted || save.selectedFiles().isEmpty())
        return;
    const QString fileName = save.selectedFiles().first();

    kit::BusyCursor busy;
    const bool written = write(fileName);
    busy.release();
    if (!written) {
        const qvs::FileWriteFailure f = LastWorkbookFailure();
        QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(),
                        QStringLiteral("Excel을 찾을수 없습니다.") +
                            (f.failed() ? QStringLiteral("\n") + f.text() : QString()),
                        QMessageBox::Ok, parent);
        box.setObjectName(QStringLiteral("ExcelMessage"));
        box.setDetailedText(f.detail);
        box.exec();
        return;
    }
    // One box: where the file is, when nothing on this workstation opens a
    // workbook and the screen has no status line to name it.
    const QString saved = QStringLiteral("Excel화일로 저장되었습니다.");
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(fileName))) {
        message(parent, saved);
        return;
    }
    const QString where = QStringLiteral("Excel화일로 저장되었습니다: ") + QDir::toNativeSeparators(fileName);
    message(parent, showOnStatusLine(parent, where) ? saved : where);
}

void ExportGridToExcel(StringGrid* grid, const QString& title, const QList<int>& residentColumns,
                       excel::Recipient recipient)
{
    ExportWorkbook(grid, [&](const QString& fileName) {
        return grid && WriteGridWorkbook(*grid, title, fileName, residentColumns, recipient);
    });
}

namespace excel {

bool WriteSheet(const QString& fileName, const QList<SheetCell>& cells)
{
    return WriteSheets(fileName, {{.name = QString(), .cells = cells}});
}

CellValue ReadCell(const QString& text)
{
    CellValue v;
    const QString t = text.trimmed();
    static const QRegularExpression date(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    if (const QRegularExpressionMatch m = date.match(t); m.hasMatch()) {
        const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        // Dates before 1900 have no date cell.
        if (d.isValid() && d.year() >= 1900) {
            v.kind = CellValue::Date;
            v.date = d;
            v.format = QStringLiteral("yyyy-mm-dd");
        }
        return v;
    }
    // A sign only for a negative number: "+1" is a word result, not a number.
    static const QRegularExpression number(QStringLiteral("^(-?)(\\d{1,3}(?:,\\d{3})+|\\d+)(?:\\.(\\d+))?$"));
    const QRegularExpressionMatch m = number.match(t);
    if (!m.hasMatch() || IsCodeText(t))
        return v;
    QString whole = m.captured(2);
    const bool grouped = whole.contains(u',');
    whole.remove(u',');
    const QString decimals = m.captured(3);
    QString digits = whole + decimals;
    while (digits.size() > 1 && digits.startsWith(u'0'))
        digits.remove(0, 1);
    if (digits.size() > 15)
        return v;
    bool ok = false;
    const double value = (m.captured(1) + whole + u'.' + (decimals.isEmpty() ? QStringLiteral("0") : decimals))
                             .toDouble(&ok);
    if (!ok)
        return v;
    v.kind = CellValue::Number;
    v.number = value;
    // The general format shows 12 digits and more as an exponent: all of them instead.
    if (grouped || !decimals.isEmpty() || digits.size() >= 12)
        v.format = (grouped ? QStringLiteral("#,##0") : QStringLiteral("0")) +
                   (decimals.isEmpty() ? QString() : u'.' + QString(decimals.size(), u'0'));
    return v;
}

namespace {

// Six digits and seven, joined by "-" or not, read as a resident number: one
// with "-" always (it is written so for nothing else), bare digits only where
// they read as one, a birth date, then the digit of sex and century.
bool readsAsResidentNo(QStringView birth, QStringView rest, bool dashed)
{
    if (dashed)
        return true;
    const int sex = rest.at(0).digitValue();
    if (sex < 1 || sex > 8)
        return false;
    const int century = sex <= 2 || sex == 5 || sex == 6 ? 1900 : 2000;
    return QDate(century + birth.left(2).toInt(), birth.mid(2, 2).toInt(), birth.mid(4, 2).toInt()).isValid();
}

// Thirteen ASCII digits at least: most cells are turned away by this count.
bool mayHoldResidentNo(const QString& text)
{
    if (text.size() < 13)
        return false;
    int digits = 0;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9' && ++digits == 13)
            return true;
    return false;
}

}  // namespace

bool IsWholeResidentNo(const QString& text)
{
    static const QRegularExpression whole(QStringLiteral("^([0-9]{6})(-?)([0-9]{7})$"));
    if (!mayHoldResidentNo(text))
        return false;
    const QRegularExpressionMatch m = whole.match(text.trimmed());
    return m.hasMatch() && readsAsResidentNo(m.capturedView(1), m.capturedView(3), m.capturedLength(2) > 0);
}

QString MaskResidentNos(const QString& text)
{
    // A number stands apart: no letter, digit or "_" touches it, nor a "-" or
    // "." that joins it to more digits (a longer code, a decimal).
    static const QRegularExpression number(
        QStringLiteral("(?<![A-Za-z0-9_])(?<![0-9][-.])"
                       "([0-9]{6})(-?)([0-9]{7})"
                       "(?![A-Za-z0-9_])(?![-.][0-9])"));
    if (!mayHoldResidentNo(text))
        return text;
    QString out;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = number.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!readsAsResidentNo(m.capturedView(1), m.capturedView(3), m.capturedLength(2) > 0))
            continue;
        out += QStringView(text).mid(from, m.capturedStart() - from);
        out += ResidentNoMasked(m.captured());
        from = m.capturedEnd();
    }
    if (from == 0)
        return text;
    out += QStringView(text).mid(from);
    return out;
}

QString MaskedResidentCell(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[\\d-]+$"));
    const QString t = text.trimmed();
    return !t.isEmpty() && number.match(t).hasMatch() ? ResidentNoMasked(t) : text;
}

bool IsCodeText(const QString& text)
{
    static const QRegularExpression padded(QStringLiteral("^-?0\\d+(\\.\\d+)?$"));
    static const QRegularExpression long_(QStringLiteral("^-?\\d{16,}$"));
    const QString t = text.trimmed();
    return padded.match(t).hasMatch() || long_.match(t).hasMatch();
}

namespace {

// The workbook's cell formats, one per number format (and one for wrapped text).
class Formats {
public:
    explicit Formats(lxw_workbook* book) : book_(book) {}
    lxw_format* number(const QString& code)
    {
        if (code.isEmpty())
            return nullptr;
        auto it = numbers_.find(code);
        if (it == numbers_.end()) {
            lxw_format* f = workbook_add_format(book_);
            format_set_num_format(f, code.toUtf8().constData());
            it = numbers_.insert(code, f);
        }
        return *it;
    }
    lxw_format* wrapped()
    {
        if (!wrap_) {
            wrap_ = workbook_add_format(book_);
            format_set_text_wrap(wrap_);
        }
        return wrap_;
    }

private:
    lxw_workbook* book_;
    QHash<QString, lxw_format*> numbers_;
    lxw_format* wrap_ = nullptr;
};

// What a written cell needs of its column's width to show.
struct Shown {
    int row;
    int col;
    int width;    // the display width of its longest line
    bool spills;  // a text of one line, which runs on over empty cells to its right
};

// The column width that shows a text of that display width: Hangul is drawn a
// little wider than two digits, so the margin grows with the text.
double widthFor(int displayWidth)
{
    return qMin(255, displayWidth + 1 + displayWidth / 16);
}

int longestLine(const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = qMax(widest, SheetDisplayWidth(line));
    return widest;
}

// The column widths that show the cells: from `widths` (the fitted ones; a
// column without one has the sheet's own), a column is widened until each
// number, date and cut-off text of it shows whole. A text with empty cells to
// its right runs on over them and needs only what they lack; one last in its
// row needs nothing.
QHash<int, double> widthsToShow(std::vector<Shown> cells, QHash<int, double> widths)
{
    constexpr double kDefault = 8.43;  // the sheet's own column width
    std::sort(cells.begin(), cells.end(),
              [](const Shown& a, const Shown& b) { return std::tie(a.row, a.col) < std::tie(b.row, b.col); });
    const auto widen = [&](int col, double w) {
        if (w > widths.value(col, kDefault))
            widths[col] = w;
    };
    const auto nextInRow = [&](size_t i) {
        return i + 1 < cells.size() && cells[i + 1].row == cells[i].row ? cells[i + 1].col : 0;
    };
    for (size_t i = 0; i < cells.size(); ++i)
        if (!cells[i].spills || nextInRow(i) == cells[i].col + 1)
            widen(cells[i].col, widthFor(cells[i].width));
    for (size_t i = 0; i < cells.size(); ++i) {
        const int next = nextInRow(i);
        if (!cells[i].spills || next == 0 || next == cells[i].col + 1)
            continue;
        double over = 0;
        for (int c = cells[i].col + 1; c < next; ++c)
            over += widths.value(c, kDefault);
        widen(cells[i].col, widthFor(cells[i].width) - over);
    }
    return widths;
}

bool writeCells(lxw_worksheet* sheet, Formats& formats, const Sheet& s)
{
    // A column holding a code keeps all its cells as text.
    QSet<int> codeColumns = s.textColumns;
    for (const SheetCell& c : s.cells)
        if (IsCodeText(c.text))
            codeColumns.insert(c.col);
    QHash<int, double> fitted;
    std::vector<Shown> shown;
    shown.reserve(size_t(s.cells.size()));
    for (const SheetCell& cell : s.cells) {
        if (cell.text.isEmpty() || cell.row < 1 || cell.col < 1)
            continue;
        const SheetCell c{cell.row, cell.col, s.recipient == Recipient::List ? MaskResidentNos(cell.text) : cell.text};
        const auto row = lxw_row_t(c.row - 1);
        const auto col = lxw_col_t(c.col - 1);
        const CellValue v = codeColumns.contains(c.col) ? CellValue{} : ReadCell(c.text);
        lxw_error e = LXW_NO_ERROR;
        if (v.kind == CellValue::Number) {
            e = worksheet_write_number(sheet, row, col, v.number, formats.number(v.format));
        } else if (v.kind == CellValue::Date) {
            lxw_datetime d{
                .year = v.date.year(), .month = v.date.month(), .day = v.date.day(), .hour = 0, .min = 0, .sec = 0};
            e = worksheet_write_datetime(sheet, row, col, &d, formats.number(v.format));
        } else {
            e = worksheet_write_string(sheet, row, col, c.text.toUtf8().constData(),
                                       c.text.contains(u'\n') ? formats.wrapped() : nullptr);
        }
        if (e != LXW_NO_ERROR)
            return false;
        // A number or a date shows as typed ("yyyy-mm-dd" for a date).
        const bool text = v.kind == CellValue::Text;
        const int width = longestLine(text ? c.text : c.text.trimmed());
        if (s.fitFromRow > 0 && c.row >= s.fitFromRow && width > 0)
            fitted[c.col] = qMax(fitted.value(c.col), widthFor(width));
        shown.push_back({.row = c.row, .col = c.col, .width = width, .spills = text && !c.text.contains(u'\n')});
    }
    const QHash<int, double> widths = widthsToShow(std::move(shown), std::move(fitted));
    for (auto it = widths.cbegin(); it != widths.cend(); ++it)
        worksheet_set_column(sheet, lxw_col_t(it.key() - 1), lxw_col_t(it.key() - 1), it.value(), nullptr);
    return true;
}

}  // namespace

bool WriteSheets(const QString& fileName, const QList<Sheet>& sheets)
{
    return SaveWorkbook(fileName, [&](const QString& temp) {
        lxw_workbook* book = workbook_new(QFile::encodeName(temp).constData());
        if (!book)
            return false;
        Formats formats(book);
        bool ok = true;
        for (const Sheet& s : sheets) {
            const QByteArray name = s.name.toUtf8();
            lxw_worksheet* sheet = workbook_add_worksheet(book, name.isEmpty() ? nullptr : name.constData());
            ok = ok && sheet != nullptr && writeCells(sheet, formats, s);
        }
        const lxw_error closed = workbook_close(book);
        return ok && closed == LXW_NO_ERROR;
    });
}

void MaskResidents(QList<SheetCell>& cells, int col, int firstRow)
{
    for (SheetCell& c : cells)
        if (c.col == col && c.row >= firstRow)
            c.text = MaskedResidentCell(c.text);
}

QList<SheetCell> GridSheet(const QString& title, const StringGrid& grid, int firstRow, int firstCol, int lastCol,
                           int rowOffset, int colOffset)
{
    QList<SheetCell> cells{{1, 4, title}};
    for (int r = firstRow; r < grid.rowCount(); ++r)
        for (int c = firstCol; c <= lastCol && c < grid.colCount(); ++c)
            cells.append({r + rowOffset, c + colOffset, grid.cells(c, r)});
    return cells;
}

}  // namespace excel
