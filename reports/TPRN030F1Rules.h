#pragma once
// The aggregate tables of a workplace's checkups: the general, special and
// disease-code tables as cell texts, built from the statistics counts, with
// their fixed layouts, consistency marks and footer lines. Plain data, read by
// the screen, its print and its workbook alike.
#include <QHash>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace prn030 {

// A grid's cells as texts, (column, row) counted from 0 as the grid counts them.
class Table {
public:
    Table() = default;
    Table(int cols, int rows);
    int cols() const { return cols_; }
    int rows() const { return rows_; }
    QString at(int col, int row) const;  // empty outside the table
    void set(int col, int row, const QString& text);  // nothing outside the table
    void resize(int rows);  // keeps the cells that stay
    bool operator==(const Table& o) const = default;

private:
    int cols_ = 0;
    int rows_ = 0;
    QVector<QString> cells_;
};

// The general table: 24 columns, 32 rows; the special table: 21 columns, 40
// rows; the disease-code table: 21 columns, one empty row, or 92 once filled.
inline constexpr int kGeneralCols = 24, kGeneralRows = 32;
inline constexpr int kSpecialCols = 21, kSpecialRows = 40;
inline constexpr int kDiseaseCols = 21, kDiseaseRows = 92;

// A block of a layout: its text in the top-left cell, spanning w x h cells.
struct Block {
    enum Align : char { Centre, Left, Right };
    int col, row, w, h;
    QString text;
    Align align = Centre;
};
// The fixed captions and merged blocks of the two visible tables; the data
// cells between them are right-aligned.
const QList<Block>& GeneralLayout();
const QList<Block>& SpecialLayout();
// The cells the consistency check may colour; white again before each query.
QList<QPoint> GeneralMarkCells();
QList<QPoint> SpecialMarkCells();
// Writes a layout's texts into the table (data cells are left alone).
void ApplyLayout(Table& t, const QList<Block>& layout);

// The query's filters, as every operation gets them.
struct Filters {
    QString from, to;  // "yyyyMMdd"
    QString EXMSBK, EXMTYP, EXMKND, EXMSEQ, CUSTCD;
    QString flag;  // "10" when after-placement is ticked
    QString EXAMYY;
};

// The statistics operations the tables are built from.
enum class Count {
    Periods, KindSex, Grade, Grade7, JobTypeSex, RecheckByKind, RecheckByJobType, FindingsByKind,
    FindingsByKind7, FindingsByJobType, FindingsByJobType7, GradeByJobType, GradeByJobType7, Diseases,
    Diseases7, FollowUp2, FollowUp7, DiseaseSlots, DiseaseCodes, Factors, FactorGrades, FollowUp
};
// One result row: column name -> text. Follow-up rows carry TOTCNT and TOTCT7
// down to TOTCT1; disease rows TOTCNT for the disease total.
using Row = QHash<QString, QString>;
using Rows = QList<Row>;

// The workplace's master data as the panel shows it.
struct Workplace {
    QString CUSTCD, CUSTNM, SAUPNO, CEONME, ZIPCOD, ADDRS1, ADDRS2, TELNO1, TELNO2, UPJOCD, UPJONM, UPTENM,
        SANJCD, JBGSNM, MANCNT, WOMCNT, PRODUT, MANANO;
};

class Source {
public:
    virtual ~Source() = default;
    virtual Rows rows(Count op, const Filters& f) = 0;
    virtual std::optional<Workplace> workplace(const QString& code) = 0;
    virtual QString institution() = 0;  // "HOS"/"H01", empty without the row
};

// The records behind the reads: one statistics object per operation.
class RecordSource : public Source {
public:
    Rows rows(Count op, const Filters& f) override;
    std::optional<Workplace> workplace(const QString& code) override;
    QString institution() override;
};

// The first and last examination dates ("YYYY-MM-DD") of the two rounds per tab.
struct Periods {
    QString ord111, ord112, ord121, ord122;  // special kinds
    QString ord211, ord212, ord221, ord222;  // every other kind
};

struct Tables {
    Table general{kGeneralCols, kGeneralRows};
    Table special{kSpecialCols, kSpecialRows};
    Table diseases{kDiseaseCols, 1};
    QList<QPoint> generalYellow;  // (column, row) whose pair differs
    QList<QPoint> specialYellow;
    Periods periods;
    int unplaced = 0;  // result rows the tables have no place for
};

// The inputs of the footer lines besides the workplace's employer and office.
struct FooterInputs {
    QString issueDate;  // "yyyyMMdd"
    QString doctor;     // the chosen doctor's name
};

struct Loaded {
    std::optional<Workplace> workplace;
    Tables tables;
};

// A count text: zero empty, digits grouped by three with ",".
QString CountText(qint64 n);
// A count read from a result or a cell: blank, "," and anything not a number as 0.
qint64 CountOf(const QString& text);
// "yyyyMMdd" -> "YYYY년 MM월 DD일 ".
QString IssueDateText(const QString& ymd);
// "YYYYMMDD..." -> "YYYY-MM-DD".
QString DashedDate(const QString& ymd);
// The management number as the panel shows it: 3-2-5-1 characters joined by "-".
QString ManagementNumberText(const QString& manano);
// The disease-code table's row of a disease code (trimmed), or -1.
int DiseaseCodeRow(const QString& code);
// The special kinds "01", "09", "10".
bool IsSpecialKind(const QString& kind);
// The message on result rows that found no place, empty when all did.
QString UnplacedMessage(int unplaced);

// The tables of the filters: the counts in their cells, the footer lines and
// the consistency marks (layouts applied).
Tables BuildTables(const Filters& f, const Workplace* workplace, const FooterInputs& footer, Source& src);
// The query: the workplace looked up, then the tables.
Loaded Load(const Filters& f, const FooterInputs& footer, Source& src);

}  // namespace prn030
