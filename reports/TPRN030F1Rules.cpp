/*
 * Turns rows of counts into three grids of text cells: a general result table, a special result
 * table and a table by disease code. BuildTables lays down the captions, asks a Source for one set
 * of rows per Count value and adds each number to a running sum for its target cell. The sums
 * become text only once the reads are done, and only then can cells that should agree be compared
 * and marked. RecordSource answers those requests by running one TIMRESVMT operation each and
 * copying the fields into rows keyed by column name. Row and column numbers are shared by
 * convention between the layouts, the filling code and the mark lists, so a change to one needs
 * the others changed too.
 */
#include "reports/TPRN030F1Rules.h"

#include <QSet>
#include <algorithm>
#include <array>
#include "app/common/Utilities.h"
#include "platform/core/Format.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/statistics/TIMRESVMT.h"

namespace prn030 {

// ---- Table ----

Table::Table(int cols, int rows) : cols_(cols), rows_(rows), cells_(cols * rows) {}

// Cells lie row after row in one list, so the index is row * cols_ + col.
QString Table::at(int col, int row) const
{
    // The column needs its own check, since a bad one can still give a valid index: in a 24-column
    // table, column -1 of row 1 would be index 23, the last cell of row 0.
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_)
        return {};
    return cells_[row * cols_ + col];
}

void Table::set(int col, int row, const QString& text)
{
    // A write outside the table is dropped without a sign. BuildTables relies on this for sums it
    // has gathered under row -1.
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_)
        return;
    cells_[row * cols_ + col] = text;
}

// Only the number of rows can change. As cells are stored by row, the remaining cells keep their
// column and row: growing adds empty rows at the bottom, shrinking cuts the bottom rows off. With
// a new width the same indexes would point to other cells.
void Table::resize(int rows)
{
    cells_.resize(cols_ * rows);
    rows_ = rows;
}

// ---- Texts ----

QString CountText(qint64 n)
{
    // Zero becomes an empty text, so a cell with a zero sum looks just like a cell nobody counted
    // into. prn030Compare depends on that when it compares texts.
    return n == 0 ? QString() : AddThousandsCommas(QString::number(n));
}

qint64 CountOf(const QString& text) { return fmt::Whole(text); }

// "20240315" becomes "2024년 03월 15일 " with the trailing space. There is no check for a blank date:
// an empty input still gives the unit words, "년 월 일 ".
QString IssueDateText(const QString& ymd)
{
    return ymd.mid(0, 4) + QStringLiteral("년 ") + ymd.mid(4, 2) + QStringLiteral("월 ") + ymd.mid(6, 2) +
           QStringLiteral("일 ");
}

// "20240315" becomes "2024-03-15". A blank date gives an empty text, because the cutting below
// would otherwise leave "--".
QString DashedDate(const QString& ymd)
{
    if (ymd.trimmed().isEmpty())
        return {};
    return ymd.mid(0, 4) + u'-' + ymd.mid(4, 2) + u'-' + ymd.mid(6, 2);
}

// Cuts eleven characters into groups of 3, 2, 5 and 1: "12345678901" becomes "123-45-67890-1".
// Later characters are dropped, and a short number keeps its dashes, as "123" gives "123---". The
// trim serves the blank test only, so a leading space would shift the groups.
QString ManagementNumberText(const QString& manano)
{
    if (manano.trimmed().isEmpty())
        return {};
    return manano.mid(0, 3) + u'-' + manano.mid(3, 2) + u'-' + manano.mid(5, 5) + u'-' + manano.mid(10, 1);
}

// Decides whether a row counts into the special or the general table. An empty kind is not
// special, and neither is "11", although BuildTables fills the special part for both of these as
// well.
bool IsSpecialKind(const QString& kind)
{
    return kind == QLatin1String("01") || kind == QLatin1String("09") || kind == QLatin1String("10");
}

// Nothing to report gives an empty text, so a caller can test the result for emptiness.
QString UnplacedMessage(int unplaced)
{
    if (unplaced <= 0)
        return {};
    return QStringLiteral("집계표에 들어갈 자리가 없는 자료가 %1건 있습니다. (합계에만 포함되거나 제외됨)")
        .arg(unplaced);
}

namespace {

// The disease-code table's code rows from row 2 on; rows 1 and 27 are the subtotals.
const QHash<QString, int>& prn030CodeRows()
{
    // Built on the first call and kept for the rest of the run. Rows are handed out in sequence,
    // so a code inserted in the middle moves every later code down by one.
    static const QHash<QString, int> rows = [] {
        QHash<QString, int> h;
        int r = 2;
        // U gets no row, so V follows T directly: A is 2, T is 21, V is 22 and Z is 26. That ends
        // just above the subtotal in row 27.
        for (char c = 'A'; c <= 'Z'; ++c)
            if (c != 'U')
                h.insert(QString(QChar(c)), r++);
        QStringList codes = {"110", "121", "122", "123", "124", "129", "130", "141", "142", "151", "152",
                             "153", "154", "190"};
        // The fourteen codes before these take rows 28 to 41, so 201 is row 42 and 224 is row 65.
        // The list below then runs from 299 in row 66 to 600 in row 91, which the table must be
        // tall enough to hold.
        for (int c = 201; c <= 224; ++c)
            codes << QString::number(c);
        codes << QStringList{"299", "301", "302", "305", "306", "307", "308", "309", "399", "402", "403",
                             "404", "407", "409", "410", "411", "416", "417", "418", "419", "499",
                             // The codes the printed page captions these rows with.
                             "501", "502", "503", "599", "600"};
        r = 28;
        for (const QString& c : codes)
            h.insert(c, r++);
        return h;
    }();
    return rows;
}

}  // namespace

// Gives -1 for a code without a row. The result is never 0, 1 or 27, so code counts cannot land in
// the total and subtotal rows.
int DiseaseCodeRow(const QString& code)
{
    return prn030CodeRows().value(code.trimmed(), -1);
}

// ---- Layouts ----

namespace {

// Places the texts side by side as single cells starting at col. Despite the name it takes a list
// of any length; the layouts also pass seven and eight texts.
void prn030Trio(QList<Block>& l, int col, int row, const QStringList& texts)
{
    for (int i = 0; i < texts.size(); ++i)
        l.append({.col = col + i, .row = row, .w = 1, .h = 1, .text = texts[i]});
}

const QStringList kPrn030Sexes = {"계", "남", "여"};
const QStringList kPrn030Pairs = {"남", "여", "남", "여", "남", "여", "남", "여"};

}  // namespace

// A grid 24 columns wide with three bands: checkup status in rows 0 to 6, disease findings in rows
// 7 to 17 and after-care in rows 18 to 31. The list is built once and shared, so the reference
// stays valid after the call.
const QList<Block>& GeneralLayout()
{
    static const QList<Block> l = [] {
        QList<Block> b;
        // Checkup status.
        b.append({.col = 0, .row = 0, .w = 24, .h = 1, .text = "건강진단현황"});
        b.append({.col = 0, .row = 1, .w = 2, .h = 3, .text = "구분"});
        const std::pair<int, const char*> trios[] = {
            {2, "대상근로자"}, {5, "수진근로자"}, {8, "질병건수"}, {18, "요관찰자"}, {21, "제2차건강진단 미수검자"}};
        for (const auto& [col, text] : trios) {
            b.append({.col = col, .row = 1, .w = 3, .h = 2, .text = QString::fromUtf8(text)});
            prn030Trio(b, col, 3, kPrn030Sexes);
        }
        b.append({.col = 11, .row = 1, .w = 7, .h = 1, .text = "질병유소견자"});
        b.append({.col = 11, .row = 2, .w = 3, .h = 1, .text = "계"});
        b.append({.col = 14, .row = 2, .w = 2, .h = 1, .text = "일반병"});
        b.append({.col = 16, .row = 2, .w = 2, .h = 1, .text = "직업병"});
        // Columns 11 to 13 are the total with men and women, 14 and 15 the general diseases, 16
        // and 17 the occupational ones. prn030Grades writes in this order.
        prn030Trio(b, 11, 3, {"계", "남", "여", "남", "여", "남", "여"});
        b.append({.col = 0, .row = 4, .w = 2, .h = 1, .text = "계"});
        b.append({.col = 0, .row = 5, .w = 2, .h = 1, .text = "사무직"});
        b.append({.col = 0, .row = 6, .w = 2, .h = 1, .text = "기타"});
        // Disease findings.
        b.append({.col = 0, .row = 7, .w = 1, .h = 11, .text = "질병유소견자현황/이면기재가능"});
        b.append({.col = 1, .row = 7, .w = 4, .h = 2, .text = "구분", .align = Block::Right});
        b.append({.col = 1, .row = 9, .w = 4, .h = 1, .text = "질병코드", .align = Block::Left});
        b.append({.col = 5, .row = 7, .w = 3, .h = 2, .text = "계"});
        prn030Trio(b, 5, 9, kPrn030Sexes);
        b.append({.col = 8, .row = 7, .w = 8, .h = 1, .text = "직업경력별"});
        const char* years[] = {"1년미만", "1-4년", "5-9년", "10년이상"};
        const char* ages[] = {"30세미만", "30-39세", "40-49세", "50세이상"};
        // Both scales take four bands of two columns, men then women: career years in columns 8 to
        // 15, ages in 16 to 23. The order must match kPrn030Bands, whose counts are laid out from
        // column 8 on.
        for (int i = 0; i < 4; ++i) {
            b.append({.col = 8 + 2 * i, .row = 8, .w = 2, .h = 1, .text = QString::fromUtf8(years[i])});
            b.append({.col = 16 + 2 * i, .row = 8, .w = 2, .h = 1, .text = QString::fromUtf8(ages[i])});
        }
        prn030Trio(b, 8, 9, kPrn030Pairs);
        b.append({.col = 16, .row = 7, .w = 8, .h = 1, .text = "연령별"});
        prn030Trio(b, 16, 9, kPrn030Pairs);
        b.append({.col = 1, .row = 10, .w = 4, .h = 1, .text = "합계"});
        // Seven blank caption cells, rows 11 to 17, which prn030DiseaseBlock fills with disease
        // names. Its limit of seven rows comes from here.
        for (int r = 11; r <= 17; ++r)
            b.append({.col = 1, .row = r, .w = 4, .h = 1, .text = {}, .align = Block::Left});
        // After-care status.
        b.append({.col = 0, .row = 18, .w = 2, .h = 14, .text = "사후관리현황"});
        b.append({.col = 2, .row = 18, .w = 3, .h = 1, .text = "구분", .align = Block::Right});
        b.append({.col = 2, .row = 19, .w = 3, .h = 1, .text = "질병별", .align = Block::Left});
        b.append({.col = 5, .row = 18, .w = 1, .h = 2, .text = "계"});
        const char* measures[] = {"근로금지및제한", "작업전환", "근로시간단축", "근무중치료",
                                  "추적검사",       "보호구착용", "기타"};
        // The seven measures start at columns 6, 8 and so on to 18, each two wide, after the total
        // in column 5. Their order is that of kPrn030Measures from its second entry on: TOTCT7
        // falls under the first heading, TOTCT1 under the last.
        for (int i = 0; i < 7; ++i)
            b.append({.col = 6 + 2 * i, .row = 18, .w = 2, .h = 2, .text = QString::fromUtf8(measures[i])});
        b.append({.col = 20, .row = 18, .w = 4, .h = 2, .text = {}});
        b.append({.col = 2, .row = 20, .w = 1, .h = 9, .text = "질병유소견자"});
        b.append({.col = 3, .row = 20, .w = 1, .h = 3, .text = "계"});
        b.append({.col = 3, .row = 23, .w = 1, .h = 3, .text = "일반질병"});
        b.append({.col = 3, .row = 26, .w = 1, .h = 3, .text = "직업병"});
        // Four groups of total, men and women, in rows 20 to 31. The fourth group, from row 29,
        // belongs to the observation block added next.
        for (int r = 20; r <= 29; r += 3)
            for (int i = 0; i < 3; ++i)
                b.append({.col = 4, .row = r + i, .w = 1, .h = 1, .text = kPrn030Sexes[i]});
        b.append({.col = 2, .row = 29, .w = 2, .h = 3, .text = "요관찰자"});
        for (int r = 20; r <= 31; ++r) {
            for (int i = 0; i < 7; ++i)
                b.append({.col = 6 + 2 * i, .row = r, .w = 2, .h = 1, .text = {}, .align = Block::Right});
            b.append({.col = 20, .row = r, .w = 4, .h = 1, .text = {}, .align = Block::Left});
        }
        return b;
    }();
    return l;
}

// A grid 21 columns wide: status by harmful factor in rows 1 to 20, disease findings in rows 21 to
// 23 and measures in rows 24 to 39. Unlike in the general layout, each measure here is a single
// column wide.
const QList<Block>& SpecialLayout()
{
    static const QList<Block> l = [] {
        QList<Block> b;
        b.append({.col = 0, .row = 0, .w = 21, .h = 1, .text = {}});
        // Checkup status by harmful factor.
        b.append({.col = 0, .row = 1, .w = 1, .h = 20, .text = "건강진단현황"});
        b.append({.col = 1, .row = 1, .w = 4, .h = 3, .text = "구분"});
        const std::pair<int, const char*> trios[] = {{5, "대상근로자"}, {8, "수진근로자"}, {18, "직업성요관찰자"}};
        for (const auto& [col, text] : trios) {
            b.append({.col = col, .row = 1, .w = 3, .h = 2, .text = QString::fromUtf8(text)});
            prn030Trio(b, col, 3, kPrn030Sexes);
        }
        b.append({.col = 11, .row = 1, .w = 7, .h = 1, .text = "질병유소견자"});
        b.append({.col = 11, .row = 2, .w = 3, .h = 1, .text = "계"});
        b.append({.col = 14, .row = 2, .w = 2, .h = 1, .text = "일반질병"});
        b.append({.col = 16, .row = 2, .w = 2, .h = 1, .text = "직업병"});
        prn030Trio(b, 11, 3, {"계", "남", "여", "남", "여", "남", "여"});
        b.append({.col = 1, .row = 4, .w = 1, .h = 2, .text = "계"});
        b.append({.col = 2, .row = 4, .w = 3, .h = 1, .text = "건수"});
        b.append({.col = 2, .row = 5, .w = 3, .h = 1, .text = "실인원"});
        // Together with the dust rows 8 to 10 and the metal rows 12 to 16, these fill rows 6 to 20
        // without a gap. BuildTables places fifteen factors there by position alone, so the order
        // of captions must follow the order of the rows it reads.
        const std::pair<int, const char*> single[] = {{6, "소음"},  {7, "이상기압"},  {11, "유기화합물"},
                                                      {17, "산.알카리.가스"}, {18, "진동"}, {19, "유해광선"},
                                                      {20, "기타"}};
        for (const auto& [row, text] : single)
            b.append({.col = 1, .row = row, .w = 4, .h = 1, .text = QString::fromUtf8(text)});
        b.append({.col = 1, .row = 8, .w = 1, .h = 3, .text = "분진"});
        const char* dusts[] = {"광물성", "석면", "기타분진"};
        for (int i = 0; i < 3; ++i)
            b.append({.col = 2, .row = 8 + i, .w = 3, .h = 1, .text = QString::fromUtf8(dusts[i])});
        b.append({.col = 1, .row = 12, .w = 1, .h = 5, .text = "금속"});
        const char* metals[] = {"연", "수은", "크롬", "카드뮴", "기타금속"};
        for (int i = 0; i < 5; ++i)
            b.append({.col = 2, .row = 12 + i, .w = 3, .h = 1, .text = QString::fromUtf8(metals[i])});
        // Disease findings: four groups of five columns.
        b.append({.col = 0, .row = 21, .w = 1, .h = 3, .text = "질병유소견자현황"});
        // The groups start at columns 1, 6, 11 and 16. Each has a code cell two columns wide and
        // three count columns, with two rows below the heading, which makes room for eight
        // diseases.
        for (int g = 0; g < 4; ++g) {
            const int c = 1 + 5 * g;
            b.append({.col = c, .row = 21, .w = 2, .h = 1, .text = "질병코드"});
            prn030Trio(b, c + 2, 21, kPrn030Sexes);
            b.append({.col = c, .row = 22, .w = 2, .h = 1, .text = {}});
            b.append({.col = c, .row = 23, .w = 2, .h = 1, .text = {}});
        }
        // Measures taken.
        b.append({.col = 0, .row = 24, .w = 1, .h = 16, .text = "조치사항"});
        b.append({.col = 1, .row = 24, .w = 4, .h = 1, .text = "구분", .align = Block::Right});
        b.append({.col = 1, .row = 25, .w = 4, .h = 1, .text = "질병별", .align = Block::Left});
        const char* measures[] = {"계",       "근로금지및제한", "작업전환",   "근로시간단축",
                                  "근무중치료", "추적검사",       "보호구착용", "기타"};
        for (int i = 0; i < 8; ++i)
            b.append({.col = 5 + i, .row = 24, .w = 1, .h = 2, .text = QString::fromUtf8(measures[i])});
        b.append({.col = 13, .row = 24, .w = 8, .h = 2, .text = {}, .align = Block::Left});
        for (int r = 26; r <= 39; ++r)
            b.append({.col = 13, .row = r, .w = 8, .h = 1, .text = {}, .align = Block::Left});
        b.append({.col = 1, .row = 26, .w = 1, .h = 7, .text = "질병유소견자"});
        b.append({.col = 2, .row = 26, .w = 2, .h = 3, .text = "계"});
        b.append({.col = 2, .row = 29, .w = 2, .h = 2, .text = "일반질병"});
        b.append({.col = 2, .row = 31, .w = 2, .h = 2, .text = "직업병"});
        b.append({.col = 1, .row = 33, .w = 1, .h = 7, .text = "요관찰자"});
        b.append({.col = 2, .row = 33, .w = 2, .h = 3, .text = "계"});
        b.append({.col = 2, .row = 36, .w = 2, .h = 2, .text = "일반"});
        b.append({.col = 2, .row = 38, .w = 2, .h = 2, .text = "직업성"});
        const QStringList heads = {"계", "남", "여", "남", "여", "남", "여"};
        // The same seven headings serve the disease rows 26 to 32 and the observation rows 33 to
        // 39: total, men and women, then two men and women pairs.
        for (int i = 0; i < 7; ++i) {
            b.append({.col = 4, .row = 26 + i, .w = 1, .h = 1, .text = heads[i]});
            b.append({.col = 4, .row = 33 + i, .w = 1, .h = 1, .text = heads[i]});
        }
        return b;
    }();
    return l;
}

// The cells that BuildTables compares in the general table: first row 4 of the status band, then
// the total column of the after-care band. The two halves pair up in order, column 11 with row 20
// and column 20 with row 31.
QList<QPoint> GeneralMarkCells()
{
    QList<QPoint> p;
    for (int c = 11; c <= 20; ++c)
        p.append({c, 4});
    // Rows 23 and 26 are missing because they hold both sexes of one disease class, for which row
    // 4 has no column.
    for (int r : {20, 21, 22, 24, 25, 27, 28, 29, 30, 31})
        p.append({5, r});
    return p;
}

QList<QPoint> SpecialMarkCells()
{
    QList<QPoint> p;
    // Column 18 is left out: it holds the occupational observation cases of both sexes together,
    // while the lower band shows those only by sex, in rows 38 and 39. The remaining columns pair
    // in order with the rows below, 11 with 26 up to 20 with 39.
    for (int c : {11, 12, 13, 14, 15, 16, 17, 19, 20})
        p.append({c, 5});
    for (int r : {26, 27, 28, 29, 30, 31, 32, 38, 39})
        p.append({5, r});
    return p;
}

// Writes each text into the top left cell of its block; width and height play no part here. Blocks
// with an empty text are written too, so this has to run before counts go in, or it would blank
// the cells they stand in.
void ApplyLayout(Table& t, const QList<Block>& layout)
{
    for (const Block& b : layout)
        t.set(b.col, b.row, b.text);
}

// ---- Building the tables ----

namespace {

// The counts of a table, added up where rows land on the same cells; written
// as count texts at the end.
class Prn030Sums {
public:
    // A cell seen for the first time starts at 0. Even adding 0 makes an entry, so that cell is
    // written later, as an empty text.
    void add(int col, int row, qint64 v) { sums_[{col, row}] += v; }
    void add(int col, int row, const Row& r, const char* column) { add(col, row, CountOf(r.value(column))); }
    void writeInto(Table& t) const
    {
        // The order of a hash is not fixed, which does no harm because each cell occurs once. The
        // sum replaces whatever text the cell had, so counts must not be added to caption cells.
        for (auto it = sums_.cbegin(); it != sums_.cend(); ++it)
            t.set(it.key().first, it.key().second, CountText(it.value()));
    }

private:
    QHash<std::pair<int, int>, qint64> sums_;
};

// In the reads by job type the EXMKND column carries the job type: "1" is the office row 5, and
// anything else, an empty value included, is row 6.
int prn030JobRow(const Row& r)
{
    return r.value("EXMKND") == QLatin1String("1") ? 5 : 6;
}

// The grade rule: columns 11-20 of the target row, the observation columns of
// class C ("0") or C1 ("1").
void prn030Grades(Prn030Sums& s, int row, const Row& r, char observation)
{
    // Columns 11 to 13 add the two disease classes, while 14 to 17 show them apart with D2 before
    // D1. With CNTMD1 = 2 and CNTMD2 = 3, column 12 gets 5, column 14 gets 3 and column 16 gets 2.
    s.add(11, row, CountOf(r.value("CNTTD1")) + CountOf(r.value("CNTTD2")));
    s.add(12, row, CountOf(r.value("CNTMD1")) + CountOf(r.value("CNTMD2")));
    s.add(13, row, CountOf(r.value("CNTWD1")) + CountOf(r.value("CNTWD2")));
    s.add(14, row, r, "CNTMD2");
    s.add(15, row, r, "CNTWD2");
    s.add(16, row, r, "CNTMD1");
    s.add(17, row, r, "CNTWD1");
    // The digit completes the column name: '1' reads CNTTC1, CNTMC1 and CNTWC1.
    const QString t = QString(QChar(observation));
    s.add(18, row, CountOf(r.value("CNTTC" + t)));
    s.add(19, row, CountOf(r.value("CNTMC" + t)));
    s.add(20, row, CountOf(r.value("CNTWC" + t)));
}

// The total first, then the measures counting down from 7 to 1, which is the left to right order
// of their headings in both layouts.
const char* const kPrn030Measures[] = {"TOTCNT", "TOTCT7", "TOTCT6", "TOTCT5", "TOTCT4", "TOTCT3", "TOTCT2", "TOTCT1"};
const char* const kPrn030Bands[] = {"JOBM01", "JOBF01", "JOBM02", "JOBF02", "JOBM03", "JOBF03", "JOBM04", "JOBF04",
                                    "AGEM01", "AGEF01", "AGEM02", "AGEF02", "AGEM03", "AGEF03", "AGEM04", "AGEF04"};

using Prn030Eight = std::array<qint64, 8>;
Prn030Eight prn030EightOf(const Row& r)
{
    Prn030Eight e{};
    for (int i = 0; i < 8; ++i)
        e[i] = CountOf(r.value(kPrn030Measures[i]));
    return e;
}
void prn030AddEight(Prn030Eight& to, const Prn030Eight& v)
{
    for (int i = 0; i < 8; ++i)
        to[i] += v[i];
}

// The 19 counts of a disease row: total, men, women, then the 16 bands.
std::array<qint64, 19> prn030DiseaseCounts(const Row& r)
{
    std::array<qint64, 19> v{};
    v[0] = CountOf(r.value("TOTCNT"));
    v[1] = CountOf(r.value("TOTMAN"));
    v[2] = CountOf(r.value("TOTWOM"));
    // The bands follow the three totals, so AGEM01, the ninth band, is index 11. That is column 16
    // in the general table, which starts at 5, and column 13 in the disease-code table, which
    // starts at 2.
    for (int i = 0; i < 16; ++i)
        v[3 + i] = CountOf(r.value(kPrn030Bands[i]));
    return v;
}

// Fills the disease band of the general table in the order the rows arrive. Names go straight into
// the table and counts into the sums. With nine rows, seven are shown, unplaced grows by two, and
// the totals in row 10 still cover all nine.
void prn030DiseaseBlock(Prn030Sums& g, Table& t, const Rows& rows, int& unplaced)
{
    std::array<qint64, 19> totals{};
    for (int i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const auto v = prn030DiseaseCounts(r);
        for (int k = 0; k < 19; ++k)
            totals[k] += v[k];
        if (i >= 7) {  // seven disease rows; the rest count in the totals only
            ++unplaced;
            continue;
        }
        const int row = 11 + i;
        // The caption starts with the fourth character of DISCOD; a code shorter than that leaves
        // nothing before the colon.
        t.set(1, row, r.value("DISCOD").mid(3, 1) + u':' + ReplaceChar(r.value("DISNME"), " ", {}));
        for (int k = 0; k < 19; ++k)
            g.add(5 + k, row, v[k]);
    }
    for (int k = 0; k < 19; ++k)
        g.add(5 + k, 10, totals[k]);
}

// Spreads the measures by class and sex over rows 20 to 31. A row whose class and sex have no
// target is counted in unplaced and enters no subtotal, so the subtotals always equal the sum of
// the detail rows.
void prn030GeneralFollowUp(Prn030Sums& g, const Rows& rows, int& unplaced)
{
    Prn030Eight men{}, women{}, d2{}, dx{}, c{};
    // The key is class and sex joined, as "D2" and "M" give "D2M". Rows 20 to 23, 26 and 29 are
    // absent because they are subtotals, written after the loop.
    static const QHash<QString, int> targets = {{"D2M", 24}, {"D2F", 25}, {"DXM", 27},
                                                {"DXF", 28}, {"CM", 30},  {"CF", 31}};
    for (const Row& r : rows) {
        const QString cls = r.value("JUGTYP");
        const int row = targets.value(cls + r.value("SEXTYP"), -1);
        if (row < 0) {
            ++unplaced;
            continue;
        }
        const Prn030Eight v = prn030EightOf(r);
        // Rows 20 to 22 cover people with disease findings, so class C, the observation cases,
        // stays out of the men and women sums and appears from row 29 on only.
        if (cls != QLatin1String("C"))
            prn030AddEight(r.value("SEXTYP") == QLatin1String("M") ? men : women, v);
        prn030AddEight(cls == QLatin1String("D2") ? d2 : cls == QLatin1String("DX") ? dx : c, v);
        // Measure columns are two wide: index 1 goes to column 6, index 2 to 8 and index 7 to 18.
        // The total needs its own case, since the formula would put it in column 4, on top of the
        // sex captions.
        for (int i = 0; i < 8; ++i)
            g.add(i == 0 ? 5 : 4 + 2 * i, row, v[i]);
    }
    const auto put = [&g](int row, const Prn030Eight& v) {
        for (int i = 0; i < 8; ++i)
            g.add(i == 0 ? 5 : 4 + 2 * i, row, v[i]);
    };
    Prn030Eight all = men;
    prn030AddEight(all, women);
    put(20, all);
    put(21, men);
    put(22, women);
    put(23, d2);
    put(26, dx);
    put(29, c);
}

// Works like prn030GeneralFollowUp, but the observation cases are also split by class, and
// subtotals are kept by sex for diseases and observations separately. With D2M = 3, D2F = 2 and
// DXM = 1 in one measure, rows 29, 30 and 31 get 3, 2 and 1, row 27 gets 4, row 28 gets 2 and row
// 26 gets 6.
void prn030SpecialFollowUp(Prn030Sums& s, const Rows& rows, int& unplaced)
{
    Prn030Eight dm{}, dw{}, om{}, ow{};
    static const QHash<QString, int> targets = {{"D2M", 29}, {"D2F", 30}, {"DXM", 31}, {"DXF", 32},
                                                {"C2M", 36}, {"C2F", 37}, {"CXM", 38}, {"CXF", 39}};
    for (const Row& r : rows) {
        const QString cls = r.value("JUGTYP");
        const bool man = r.value("SEXTYP") == QLatin1String("M");
        const int row = targets.value(cls + r.value("SEXTYP"), -1);
        if (row < 0) {
            ++unplaced;
            continue;
        }
        const Prn030Eight v = prn030EightOf(r);
        const bool disease = cls.startsWith(u'D');
        prn030AddEight(disease ? (man ? dm : dw) : (man ? om : ow), v);
        for (int i = 0; i < 8; ++i)
            s.add(5 + i, row, v[i]);
    }
    const auto put = [&s](int row, const Prn030Eight& v) {
        for (int i = 0; i < 8; ++i)
            s.add(5 + i, row, v[i]);
    };
    // The totals start as copies of the men's sums, so that rows 27 and 34 still show men alone
    // after the women are added.
    Prn030Eight d = dm, o = om;
    prn030AddEight(d, dw);
    prn030AddEight(o, ow);
    put(26, d);
    put(27, dm);
    put(28, dw);
    put(33, o);
    put(34, om);
    put(35, ow);
}

// Builds the table by disease code. The code alone picks the detail row and the type alone picks
// the subtotal, so a row with an unlisted code still counts in its type. Codes without data keep
// an entirely blank row.
Table prn030DiseaseCodes(const Rows& rows)
{
    // Without data the result is a single empty row rather than the full grid, and not even the
    // total captions are set.
    if (rows.isEmpty())
        return Table(kDiseaseCols, 1);
    Table t(kDiseaseCols, kDiseaseRows);
    Prn030Sums s;
    std::array<qint64, 19> d2{}, d1{};
    for (const Row& r : rows) {
        const QString type = r.value("JUGTYP");
        const QString code = r.value("DISCOD").trimmed();
        const auto v = prn030DiseaseCounts(r);
        if (type == QLatin1String("D2") || type == QLatin1String("D1"))
            for (int k = 0; k < 19; ++k)
                (type == QLatin1String("D2") ? d2 : d1)[k] += v[k];
        const int row = DiseaseCodeRow(code);
        if (row < 0)  // no row of its own: in its type's totals only
            continue;
        // Several rows may share a code: their counts add up, and the type shown is that of the
        // last one.
        t.set(0, row, type);
        t.set(1, row, code);
        for (int k = 0; k < 19; ++k)
            s.add(2 + k, row, v[k]);
    }
    t.set(0, 0, "TOT");
    t.set(1, 0, "전체");
    t.set(0, 1, "D2");
    t.set(1, 1, "소계");
    t.set(0, 27, "D1");
    t.set(1, 27, "소계");
    // Row 0 is the sum of the two subtotals, not of the detail rows, so it also includes codes
    // that have no row of their own.
    for (int k = 0; k < 19; ++k) {
        s.add(2 + k, 0, d2[k] + d1[k]);
        s.add(2 + k, 1, d2[k]);
        s.add(2 + k, 27, d1[k]);
    }
    s.writeInto(t);
    return t;
}

// Compares the texts as shown, so it is meaningful only after the sums have been written. A zero
// and an uncounted cell are both empty and count as equal. On a difference both cells are marked.
void prn030Compare(const Table& t, QList<QPoint>& yellow, QPoint a, QPoint b)
{
    if (t.at(a.x(), a.y()) != t.at(b.x(), b.y())) {
        yellow.append(a);
        yellow.append(b);
    }
}

// A period pair spans every row that lands in it.
void prn030Widen(QString& first, QString& last, const Row& r)
{
    // Dates written as yyyyMMdd sort as text in calendar order, so plain comparison finds the
    // earliest start and the latest end. The two ends move independently and blanks are ignored:
    // 20240105 to 20240110 joined with 20240103 to 20240120 gives 20240103 to 20240120.
    const QString a = r.value("ORDDAT").trimmed(), b = r.value("ORDDT2").trimmed();
    if (!a.isEmpty() && (first.isEmpty() || a < first))
        first = a;
    if (!b.isEmpty() && (last.isEmpty() || b > last))
        last = b;
}

}  // namespace

// The order matters: captions, then sums, then writing the sums, then comparing. Because several
// reads add to the same cells, nothing may be written to the count cells before the last read. The
// workplace may be null, which leaves the names in the footer lines empty.
Tables BuildTables(const Filters& f, const Workplace* workplace, const FooterInputs& footer, Source& src)
{
    Tables out;
    ApplyLayout(out.general, GeneralLayout());
    ApplyLayout(out.special, SpecialLayout());
    Prn030Sums g, s;
    const QString kind = f.EXMKND;
    const bool is7 = kind == QLatin1String("07");

    QString p[8];  // 111, 112, 121, 122, 211, 212, 221, 222
    for (const Row& r : src.rows(Count::Periods, f)) {
        // Picks the start of a pair: special kinds use 0 to 3, others 4 to 7, and a sequence other
        // than "1" moves on by two. A special kind in its second round gives 0 + 2, so its dates
        // go to p[2] and p[3], which become ord121 and ord122.
        const int at = (IsSpecialKind(r.value("EXMKND")) ? 0 : 4) + (r.value("EXMSEQ") == QLatin1String("1") ? 0 : 2);
        prn030Widen(p[at], p[at + 1], r);
    }
    out.periods = {.ord111 = DashedDate(p[0]),
                   .ord112 = DashedDate(p[1]),
                   .ord121 = DashedDate(p[2]),
                   .ord122 = DashedDate(p[3]),
                   .ord211 = DashedDate(p[4]),
                   .ord212 = DashedDate(p[5]),
                   .ord221 = DashedDate(p[6]),
                   .ord222 = DashedDate(p[7])};

    for (const Row& r : src.rows(Count::KindSex, f)) {
        const bool special = IsSpecialKind(r.value("EXMKND"));
        Prn030Sums& t = special ? s : g;
        // The head count goes into the total row of its table: row 5, people, in the special one
        // and row 4 in the general one.
        const int row = special ? 5 : 4, col = special ? 5 : 2;
        // The target and examined columns show the same numbers, so each count is added twice,
        // three columns apart: general 2 to 4 and 5 to 7, special 5 to 7 and 8 to 10.
        for (int twice = 0; twice < 2; ++twice) {
            t.add(col + 3 * twice, row, r, "TOTCN2");
            t.add(col + 3 * twice + 1, row, r, "MANCN2");
            t.add(col + 3 * twice + 2, row, r, "WOMCN2");
        }
    }
    if (is7) {
        for (const Row& r : src.rows(Count::Grade7, f))
            prn030Grades(g, 4, r, '0');
    } else {
        for (const Row& r : src.rows(Count::Grade, f)) {
            if (IsSpecialKind(r.value("EXMKND")))
                prn030Grades(s, 5, r, '1');
            else
                prn030Grades(g, 4, r, '0');
        }
    }

    // An empty kind passes both this test and the one for the special part, so both tables are
    // filled for it. The same holds for "11".
    if (!IsSpecialKind(kind)) {
        for (const Row& r : src.rows(Count::JobTypeSex, f)) {
            const int row = prn030JobRow(r);
            for (int twice = 0; twice < 2; ++twice) {
                g.add(2 + 3 * twice, row, r, "TOTCN2");
                g.add(3 + 3 * twice, row, r, "MANCN2");
                g.add(4 + 3 * twice, row, r, "WOMCN2");
            }
        }
        const auto three = [&g](int col, int row, const Row& r) {
            g.add(col, row, r, "TOTCNT");
            g.add(col + 1, row, r, "MANCNT");
            g.add(col + 2, row, r, "WOMCNT");
        };
        const Rows recheck = src.rows(Count::RecheckByKind, f);
        // The read by kind supplies the total row, and only its first row is used; the split by
        // job type comes from a read of its own.
        if (!recheck.isEmpty())
            three(21, 4, recheck.first());
        for (const Row& r : src.rows(Count::RecheckByJobType, f))
            three(21, prn030JobRow(r), r);
        const Rows findings = src.rows(is7 ? Count::FindingsByKind7 : Count::FindingsByKind, f);
        if (!findings.isEmpty())
            three(8, 4, findings.first());
        for (const Row& r : src.rows(is7 ? Count::FindingsByJobType7 : Count::FindingsByJobType, f))
            three(8, prn030JobRow(r), r);
        for (const Row& r : src.rows(is7 ? Count::GradeByJobType7 : Count::GradeByJobType, f))
            prn030Grades(g, prn030JobRow(r), r, '0');
        prn030DiseaseBlock(g, out.general, src.rows(is7 ? Count::Diseases7 : Count::Diseases, f), out.unplaced);
        prn030GeneralFollowUp(g, src.rows(is7 ? Count::FollowUp7 : Count::FollowUp2, f), out.unplaced);
    }

    // For any other kind the factor, disease-slot and measure reads are skipped, and out.diseases
    // stays as it was created.
    const bool specialPart = kind.isEmpty() || IsSpecialKind(kind) || kind == QLatin1String("11");
    if (specialPart) {
        const Rows slotRows = src.rows(Count::DiseaseSlots, f);
        for (int i = 0; i < slotRows.size(); ++i) {
            if (i >= 8) {  // eight slotRows
                ++out.unplaced;
                continue;
            }
            // Slots fill downwards first, then to the right: i = 0 is column 1, row 22; i = 1 is
            // column 1, row 23; i = 2 is column 6, row 22; and i = 7 is column 16, row 23.
            const int c = 5 * (i / 2) + 1, row = 22 + i % 2;
            out.special.set(c, row, slotRows[i].value("DISCOD"));
            s.add(c + 2, row, slotRows[i], "TOTCNT");
            s.add(c + 3, row, slotRows[i], "TOTMAN");
            s.add(c + 4, row, slotRows[i], "TOTWOM");
        }
        out.diseases = prn030DiseaseCodes(src.rows(Count::DiseaseCodes, f));

        const Rows factors = src.rows(Count::Factors, f);
        for (int i = 0; i < factors.size(); ++i) {
            // A factor finds its row by position alone: the first row read goes to row 6, the
            // fifteenth to row 20. Nothing checks it against the caption, so the read must deliver
            // the factors in the layout's order, including those with no cases.
            const int row = i < 15 ? 6 + i : -1;  // from the sixteenth on: row 4 only
            const qint64 v[3] = {CountOf(factors[i].value("TOTCN2")), CountOf(factors[i].value("MANCN2")),
                                 CountOf(factors[i].value("WOMCN2"))};
            for (int k = 0; k < 3; ++k) {
                // Row 4 sums over the factors, whereas row 5 was filled from the head counts, so
                // the two may differ. As above, the target and examined columns receive the same
                // number.
                for (int at : {4, row}) {
                    s.add(5 + k, at, v[k]);
                    s.add(8 + k, at, v[k]);
                }
            }
        }
        const Rows grades = src.rows(Count::FactorGrades, f);
        for (int i = 0; i < grades.size(); ++i) {
            const Row& r = grades[i];
            // The same ten columns as prn030Grades with class C1, held in an array because each
            // value goes both to the sum in row 4 and to the factor's own row.
            const qint64 v[10] = {CountOf(r.value("CNTTD1")) + CountOf(r.value("CNTTD2")),
                                  CountOf(r.value("CNTMD1")) + CountOf(r.value("CNTMD2")),
                                  CountOf(r.value("CNTWD1")) + CountOf(r.value("CNTWD2")),
                                  CountOf(r.value("CNTMD2")),
                                  CountOf(r.value("CNTWD2")),
                                  CountOf(r.value("CNTMD1")),
                                  CountOf(r.value("CNTWD1")),
                                  CountOf(r.value("CNTTC1")),
                                  CountOf(r.value("CNTMC1")),
                                  CountOf(r.value("CNTWC1"))};
            for (int k = 0; k < 10; ++k) {
                s.add(11 + k, 4, v[k]);
                if (i < 15)
                    s.add(11 + k, 6 + i, v[k]);
            }
        }
        prn030SpecialFollowUp(s, src.rows(Count::FollowUp, f), out.unplaced);
    }
    // Row -1 (a factor past the fifteenth) is outside the table and set nowhere.
    g.writeInto(out.general);
    s.writeInto(out.special);

    // Checks that the findings in the status band match the people in the after-care band, cell by
    // cell: column 11 of row 4 against column 5 of row 20, and so on. Three loops are needed
    // because the after-care rows skip the subtotals 23 and 26.
    for (int k = 0; k <= 2; ++k)
        prn030Compare(out.general, out.generalYellow, {11 + k, 4}, {5, 20 + k});
    for (int k = 0; k <= 1; ++k)
        prn030Compare(out.general, out.generalYellow, {14 + k, 4}, {5, 24 + k});
    for (int k = 0; k <= 4; ++k)
        prn030Compare(out.general, out.generalYellow, {16 + k, 4}, {5, 27 + k});

    if (specialPart) {
        // The people in row 5 are compared, not the cases in row 4, since the measures below are
        // set against heads.
        for (int k = 0; k <= 6; ++k)
            prn030Compare(out.special, out.specialYellow, {11 + k, 5}, {5, 26 + k});
        for (int k = 0; k <= 1; ++k)
            prn030Compare(out.special, out.specialYellow, {19 + k, 5}, {5, 38 + k});

        const QString date = IssueDateText(footer.issueDate);
        const QString institution = src.institution();
        const QString employer = workplace ? workplace->CEONME.trimmed() : QString();
        const QString office = workplace ? workplace->JBGSNM.trimmed() : QString();
        out.general.set(20, 22, "작성일자: " + date);
        out.general.set(20, 24, "검진기관명: " + institution);
        out.general.set(20, 26, "검진의사: " + footer.doctor);
        out.general.set(20, 28, "사 업 주: " + employer);
        out.special.set(13, 27, "작성일자: " + date);
        out.special.set(13, 29, "검진기관명: " + institution);
        out.special.set(13, 31, "사 업 주: " + employer);
        out.special.set(13, 33, "노동부 " + office);
        out.special.set(13, 34, "지방노동청(지청)장 귀하");
    }
    return out;
}

// The workplace is read first because the footer lines name its employer and office. BuildTables
// gets a pointer into the result being built and does not keep it. If no workplace is found, the
// tables are built all the same.
Loaded Load(const Filters& f, const FooterInputs& footer, Source& src)
{
    Loaded l;
    l.workplace = src.workplace(f.CUSTCD);
    l.tables = BuildTables(f, l.workplace ? &*l.workplace : nullptr, footer, src);
    return l;
}

// ---- The records ----

namespace {

// The rows of a read: each wanted name from the read's field given beside it.
Rows prn030RowsOf(const TIMRESVMT&, int n, std::initializer_list<std::pair<const char*, const db::Field*>> cols)
{
    // A row count of zero or less gives an empty list, so an operation returning a negative number
    // looks the same as one that found nothing.
    Rows out;
    for (int i = 0; i < n; ++i) {
        Row row;
        for (const auto& [name, field] : cols)
            row.insert(QString::fromLatin1(name), field->at(i));
        out.append(row);
    }
    return out;
}

}  // namespace

// Each request uses a fresh record object. The lambdas below name the columns each family of
// operations delivers, so that BuildTables sees the same names whichever operation ran.
Rows RecordSource::rows(Count op, const Filters& f)
{
    TIMRESVMT r;
    const QString &a = f.from, &b = f.to, &sbk = f.EXMSBK, &typ = f.EXMTYP, &knd = f.EXMKND, &seq = f.EXMSEQ,
                  &cst = f.CUSTCD, &flg = f.flag, &yy = f.EXAMYY;
    const auto counts = [&r](int n) {
        return prn030RowsOf(r, n, {{"EXMKND", &r.EXMKND}, {"TOTCNT", &r.TOTCNT}, {"MANCNT", &r.MANCNT},
                                   {"WOMCNT", &r.WOMCNT}, {"TOTCN2", &r.TOTCN2}, {"MANCN2", &r.MANCN2},
                                   {"WOMCN2", &r.WOMCN2}});
    };
    const auto grades = [&r](int n) {
        return prn030RowsOf(r, n, {{"EXMKND", &r.EXMKND}, {"CNTTC0", &r.CNTTC0}, {"CNTMC0", &r.CNTMC0},
                                   {"CNTWC0", &r.CNTWC0}, {"CNTTC1", &r.CNTTC1}, {"CNTMC1", &r.CNTMC1},
                                   {"CNTWC1", &r.CNTWC1}, {"CNTTD1", &r.CNTTD1}, {"CNTMD1", &r.CNTMD1},
                                   {"CNTWD1", &r.CNTWD1}, {"CNTTD2", &r.CNTTD2}, {"CNTMD2", &r.CNTMD2},
                                   {"CNTWD2", &r.CNTWD2}});
    };
    const auto diseases = [&r](int n) {
        // The disease total is stored in DISTOT but handed on as TOTCNT, the name
        // prn030DiseaseCounts reads.
        return prn030RowsOf(
            r, n, {{"JUGTYP", &r.JUGTYP}, {"DISCOD", &r.DISCOD}, {"DISNME", &r.DISNME}, {"TOTCNT", &r.DISTOT},
                   {"TOTMAN", &r.TOTMAN}, {"TOTWOM", &r.TOTWOM}, {"JOBM01", &r.JOBM01}, {"JOBF01", &r.JOBF01},
                   {"JOBM02", &r.JOBM02}, {"JOBF02", &r.JOBF02}, {"JOBM03", &r.JOBM03}, {"JOBF03", &r.JOBF03},
                   {"JOBM04", &r.JOBM04}, {"JOBF04", &r.JOBF04}, {"AGEM01", &r.AGEM01}, {"AGEF01", &r.AGEF01},
                   {"AGEM02", &r.AGEM02}, {"AGEF02", &r.AGEF02}, {"AGEM03", &r.AGEM03}, {"AGEF03", &r.AGEF03},
                   {"AGEM04", &r.AGEM04}, {"AGEF04", &r.AGEF04}});
    };
    // The measures 7 to 3 are read from the fields their operation stores them in.
    const auto measures = [&r](int n) {
        return prn030RowsOf(r, n, {{"JUGTYP", &r.JUGTYP}, {"SEXTYP", &r.SEXTYP}, {"TOTCNT", &r.TOTCNT},
                                   {"TOTCT7", &r.MANCNT}, {"TOTCT6", &r.WOMCNT}, {"TOTCT5", &r.TOTCN2},
                                   {"TOTCT4", &r.MANCN2}, {"TOTCT3", &r.WOMCN2}, {"TOTCT2", &r.TOTCT2},
                                   {"TOTCT1", &r.TOTCT1}});
    };
    switch (op) {
    case Count::Periods:
        // The operation runs as an argument, before prn030RowsOf reads any value. The column list
        // holds only the addresses of the fields, so it does not matter which argument is
        // evaluated first.
        return prn030RowsOf(r, r.SelectExamKindSeqDates(a, b, sbk, typ, knd, seq, cst, flg, yy, {}),
                            {{"EXMKND", &r.EXMKND}, {"EXMSEQ", &r.EXMSEQ}, {"ORDDAT", &r.ORDDAT},
                             {"ORDDT2", &r.ORDDT2}});
    case Count::KindSex: return counts(r.CountByKindSex(a, b, sbk, typ, knd, seq, cst, flg, yy, {}));
    case Count::Grade: return grades(r.CountByJudgementGrade(a, b, sbk, typ, knd, seq, cst, flg, yy, {}));
    case Count::Grade7: return grades(r.CountByJudgementGrade7(a, b, sbk, typ, knd, seq, cst, flg, yy, {}));
    // The reads used only for the general part take no flag, so f.flag has no effect on them. The
    // argument lists therefore differ by one place between the cases.
    case Count::JobTypeSex: return counts(r.CountByJobTypeSex(a, b, sbk, typ, knd, seq, cst, yy, {}));
    case Count::RecheckByKind: return counts(r.CountRecheckNotDoneByKindSex(a, b, sbk, typ, knd, seq, cst, yy, {}));
    case Count::RecheckByJobType:
        return counts(r.CountRecheckNotDoneByJobTypeSex(a, b, sbk, typ, knd, seq, cst, yy, {}));
    case Count::FindingsByKind: return counts(r.CountFindingsByKindSex(a, b, sbk, typ, knd, seq, cst, yy, {}));
    case Count::FindingsByKind7: return counts(r.CountFindingsByKindSex7(a, b, sbk, typ, knd, seq, cst, yy, {}));
    case Count::FindingsByJobType:
        return counts(r.CountFindingsByJobTypeSex(a, b, sbk, typ, knd, seq, cst, yy, {}));
    case Count::FindingsByJobType7:
        return counts(r.CountFindingsByJobTypeSex7(a, b, sbk, typ, knd, seq, cst, yy, {}));
    case Count::GradeByJobType:
        return grades(r.CountByJudgementGradeJobType(a, b, sbk, typ, knd, seq, cst, yy, {}));
    case Count::GradeByJobType7:
        return grades(r.CountByJudgementGradeJobType7(a, b, sbk, typ, knd, seq, cst, yy, {}));
    case Count::Diseases: return diseases(r.CountByDiseaseWorkYearsAge(a, b, sbk, typ, knd, seq, cst, yy, {}));
    case Count::Diseases7: return diseases(r.CountByDiseaseWorkYearsAge7(a, b, sbk, typ, knd, seq, cst, yy, {}));
    case Count::FollowUp2: return measures(r.CountByFollowUpMeasure2(a, b, sbk, typ, knd, seq, cst, yy, {}));
    case Count::FollowUp7: return measures(r.CountByFollowUpMeasure7(a, b, sbk, typ, knd, seq, cst, yy, {}));
    case Count::DiseaseSlots: return diseases(r.CountByDiseaseSex(a, b, sbk, typ, knd, seq, cst, flg, yy, {}));
    case Count::DiseaseCodes:
        return diseases(r.CountByJudgementDiseaseWorkYearsAge(a, b, sbk, typ, knd, seq, cst, flg, yy, {}));
    case Count::Factors: return counts(r.CountByHarmfulFactor(a, b, sbk, typ, knd, seq, cst, flg, yy, {}));
    case Count::FactorGrades: return grades(r.CountByHarmfulFactorGrade(a, b, sbk, typ, knd, seq, cst, flg, yy, {}));
    case Count::FollowUp: return measures(r.CountByFollowUpMeasure(a, b, sbk, typ, knd, seq, cst, flg, yy, {}));
    }
    // The switch has no default branch, so a compiler can warn when a new Count value is not
    // handled; such a value would end here with no rows.
    return {};
}

std::optional<Workplace> RecordSource::workplace(const QString& code)
{
    RIMCUSTMT c;
    // A result of zero or less, whether nothing was found or the read failed, gives no workplace.
    if (c.SelectByKey(code, QStringLiteral("1")) <= 0)
        return std::nullopt;
    return Workplace{.CUSTCD = c.CUSTCD,
                     .CUSTNM = c.CUSTNM,
                     .SAUPNO = c.SAUPNO,
                     .CEONME = c.CEONME,
                     .ZIPCOD = c.ZIPCOD,
                     .ADDRS1 = c.ADDRS1,
                     .ADDRS2 = c.ADDRS2,
                     .TELNO1 = c.TELNO1,
                     .TELNO2 = c.TELNO2,
                     .UPJOCD = c.UPJOCD,
                     .UPJONM = c.UPJONM,
                     .UPTENM = c.UPTENM,
                     .SANJCD = c.SANJCD,
                     .JBGSNM = c.JBGSNM,
                     .MANCNT = c.MANCNT,
                     .WOMCNT = c.WOMCNT,
                     .PRODUT = c.PRODUT,
                     .MANANO = c.MANANO};
}

QString RecordSource::institution()
{
    RIMOCODMT c;
    // Without a matching code entry the name is empty, and the footer line shows its caption
    // alone.
    return c.SelectByKey(QStringLiteral("HOS"), QStringLiteral("H01"), QString()) > 0 ? c.DTLNME.text() : QString();
}

}  // namespace prn030
