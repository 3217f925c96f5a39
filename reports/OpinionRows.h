#pragma once
// The rows of the after-care opinion: one row per finding line of every target of
// a workplace, read through an OpinionSource and shaped by plain rules, so the
// print, both Excel modes and the tests read the same rows.
#include "platform/core/Refused.h"
#include "records/visit/VisitKey.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace opinion {

// The cells of a row in the work grid, by column.
enum Column {
    ColPatNum = 0, ColPatName, ColSex, ColAge, ColDepartment, ColWorkYears, ColFactors, ColExposure,
    ColClass, ColFinding, ColMeasures, ColSuitability, ColLineCount, ColSecondDate, ColRound,
    ColRoundAgain = 16, ColAbnormalItems = 17, ColAfterCare = 18, ColLastMark = 20, ColumnCount = 21
};

struct OpinionRow {
    QString PATNUM, PATNME, sex, age, DEPTNM, workYears;  // first row of a target; workYears "YYMM"
    QString factors, exposure;                          // special kinds
    QString healthClass, finding, measures, suitability, lineCount, secondDate, round;
    QString abnormalItems, afterCare;
    bool lastOfExaminee = false;

    // The row as the work grid holds it (ColumnCount cells).
    QStringList cells() const;
};

// The query's filter as the screen read it.
struct OpinionFilter {
    QString fromDate, toDate;  // "YYYYMMDD"
    QString EXMSBK, EXMTYP, EXMKND, EXMSEQ, CUSTCD, EXAMYY;
    bool afterPlacement = false;   // "배치후": the visit's own kind
    bool before2010 = false;       // the layouts before July 2010
    bool factorsByPackage = false; // "유해인자"
    QString specialSuitabilityWorkplace;
    QString placementFlag() const { return afterPlacement ? QStringLiteral("10") : QString(); }
};

// A target of the targets query: its first-round visit and later rounds.
struct OpinionTarget {
    VisitKey visit;
    QString ORDDAT, ORDDT2, ORDDT3;
    QString PATNME, RESNO, DEPTNM, IPSADT;
    QString PKGCOD, EMPNUM, EXAMYY;
    int secondClassCount = 0;  // kind "07": classes of the second examination
};

// A finding line of a target: the first examination's columns and the later round's.
struct OpinionLine {
    QString GRPTYP;
    QString JUGTYP, JUGCOD, JUGNME, JUGTXT, WOKCOD, MANCOD;
    QString JUGTP2, JUGCD2, JUGNM2, JUGTX2, WOKCD2, MANCD2;
};

struct ExposureItem {
    QString EXMNME, RESLT1, DTLTXT;
};

struct AbnormalItem {
    QString EXMCOD, RESLT1, RSLTYP, EXMNME;
};

// What the rows are for: the print, or the workbook's "개별" (a row per line, as
// printed) or "일괄" (a row per examinee, normal ones included).
enum class Build { Print, SheetEach, SheetAll };

// The reads the rows need. RecordSource reads the records; tests give their own.
class OpinionSource {
public:
    virtual ~OpinionSource() = default;
    // The targets of the build, before their reads: a source may read what they
    // need all at once. BuildOpinion calls it again with no targets when it is
    // done, which drops what was read.
    virtual void prepare(const OpinionFilter&, const QList<OpinionTarget>&, Build) {}
    // nullopt when the query finds nothing.
    virtual std::optional<QList<OpinionTarget>> targets(const OpinionFilter& f) = 0;
    // Examined count of the filter's kind ("10" counted as "01"); 0 without its row.
    virtual int examinedCount(const OpinionFilter& f) = 0;
    // First and last examination date ("YYYYMMDD", empty when none).
    virtual std::pair<QString, QString> examDates(const OpinionFilter& f) = 0;
    // The selectable lines of the three rounds; abnormalOnly leaves classes "A" and "B" out.
    virtual QList<OpinionLine> abnormalLines(const OpinionTarget& t, const QString& kind, bool abnormalOnly = true) = 0;
    virtual QList<OpinionLine> abnormalLines7(const OpinionTarget& t, const QString& kind, bool abnormalOnly = true) = 0;
    virtual QList<OpinionLine> secondLines7(const OpinionTarget& t, const QString& kind) = 0;
    // NOXNME of the line's codes of the type ("1" harmful factors, "2" after-care).
    virtual QStringList lineCodeNames(const VisitDay& line, const QString& JUGCOD, const QString& NOXTYP) = 0;
    // The greatest work-suitability code of the visit; nullopt when the read fails.
    virtual std::optional<QString> maxWorkCode(const OpinionTarget& t, const QString& selector) = 0;
    virtual QString remark(const VisitDay& line, const QString& JUGCOD) = 0;
    virtual QStringList afterCareNames(const VisitDay& line, const QString& JUGCOD) = 0;
    virtual QList<AbnormalItem> abnormalItems(const VisitDay& line, const QString& JUGCOD) = 0;
    virtual QString itemLongText(const VisitDay& line, const QString& EXMCOD) = 0;
    virtual QStringList mainPackageNames(const VisitKey& key) = 0;
    virtual QStringList noxGroupNames(const VisitKey& key) = 0;
    virtual QList<ExposureItem> exposureItems(const VisitKey& key) = 0;
    // The second examination's text of a kind-"07" visit (round "2", ORDDT2).
    virtual QString secondText7(const VisitDay& second) = 0;
    // DTLNME of a code; nullopt when not found.
    virtual std::optional<QString> codeName(const QString& group, const QString& code) = 0;

    // The workbook's "일괄": every first round of the workplace, normal ones too;
    // nullopt when there is none.
    virtual std::optional<QList<OpinionTarget>> workplaceExaminees(const OpinionFilter&) { return std::nullopt; }
    // The abnormal lines of the three rounds of any package type.
    virtual QList<OpinionLine> visitLines(const OpinionTarget&) { return {}; }
    // NOXNME of the after-care codes of the visit's round, any line.
    virtual QStringList visitAfterCare(const VisitKey&) { return {}; }
};

// The records behind the reads. Prepared, it reads the lines, remarks,
// after-care codes, abnormal items and package notes of all targets in a few
// statements and answers the per-target reads from them; a read it holds
// nothing for goes to the records as an unprepared source does.
class RecordSource : public OpinionSource {
public:
    // oneByOne: prepare reads nothing, every read goes to the records.
    explicit RecordSource(bool oneByOne = false);
    ~RecordSource() override;
    void prepare(const OpinionFilter& f, const QList<OpinionTarget>& targets, Build build) override;
    std::optional<QList<OpinionTarget>> targets(const OpinionFilter& f) override;
    int examinedCount(const OpinionFilter& f) override;
    std::pair<QString, QString> examDates(const OpinionFilter& f) override;
    QList<OpinionLine> abnormalLines(const OpinionTarget& t, const QString& kind, bool abnormalOnly) override;
    QList<OpinionLine> abnormalLines7(const OpinionTarget& t, const QString& kind, bool abnormalOnly) override;
    QList<OpinionLine> secondLines7(const OpinionTarget& t, const QString& kind) override;
    QStringList lineCodeNames(const VisitDay& line, const QString& JUGCOD, const QString& NOXTYP) override;
    std::optional<QString> maxWorkCode(const OpinionTarget& t, const QString& selector) override;
    QString remark(const VisitDay& line, const QString& JUGCOD) override;
    QStringList afterCareNames(const VisitDay& line, const QString& JUGCOD) override;
    QList<AbnormalItem> abnormalItems(const VisitDay& line, const QString& JUGCOD) override;
    QString itemLongText(const VisitDay& line, const QString& EXMCOD) override;
    QStringList mainPackageNames(const VisitKey& key) override;
    QStringList noxGroupNames(const VisitKey& key) override;
    QList<ExposureItem> exposureItems(const VisitKey& key) override;
    QString secondText7(const VisitDay& second) override;
    std::optional<QString> codeName(const QString& group, const QString& code) override;
    std::optional<QList<OpinionTarget>> workplaceExaminees(const OpinionFilter& f) override;
    QList<OpinionLine> visitLines(const OpinionTarget& t) override;
    QStringList visitAfterCare(const VisitKey& key) override;

private:
    struct Prepared;
    QHash<QString, QHash<QString, QString>> codeNames_;  // group -> code -> name
    std::unique_ptr<Prepared> prepared_;
    bool oneByOne_ = false;
};

// The rows with the values of the page header.
struct OpinionDocument {
    QList<OpinionRow> rows;
    int targetCount = 0;
    bool findings = false;          // false: the one all-normal row
    QString firstDate, lastDate;    // "YYYY-MM-DD"
    QString departmentHeading() const;  // "부서명(" + targetCount + ")"
};

// The refusal of an application year that is not four digits; empty for a good one.
std::optional<qvs::Refused> YearRefusal(const QString& year);

bool IsSpecialKind(const QString& kind);
// The class a line shows: a first-round "R" or "R2" is "U".
QString ShownClass(const QString& round, const QString& JUGTYP);
// "검진 실시자 " + count + "명 전원 정상입니다."
QString AllNormalMessage(int count);
// Per item: name, ": ", result, CR LF, "(", note, ")"; items separated by CR LF.
QString ExposureText(const QList<ExposureItem>& items);


// Builds the rows of the filter from the source. The workbook's rows carry no
// line count and no suitability of the special workplace; before July 2010
// every line, not only "C" and "D", carries its suitability; a kind-"07"
// second examination has no after-care measures there.
OpinionDocument BuildOpinion(const OpinionFilter& f, OpinionSource& source, Build build = Build::Print);

// A finding line as its row of the findings list shows it: the visit and the
// line's own round, examination date and code.
struct FindingLineKey {
    VisitKey visit;
    QString round, ORDDAT, JUGCOD;
    VisitDay day() const;
};
// Stores the remark ("RM1") on that line; false when the line is not found, and
// then nothing is written.
bool StoreRemark(const FindingLineKey& line, const QString& remark);

// A row of the findings list of one target.
struct FindingRow {
    QString no, type, name1, name2, measures, remark, factors, afterCare, suitability;
    FindingLineKey key;  // no code on the normal row and the second-examination rows
};
struct FindingList {
    QList<FindingRow> rows;
    QString heading;  // "1차소견명(" + count + ")"
};
// The finding lines of a target as the screen lists them; the single normal row
// "1", "A", "정상자", "필요없음" without any.
FindingList LoadFindingLines(const OpinionTarget& t, const QString& kind, OpinionSource& source);

// A target as the examinee list shows it.
struct TargetRow {
    OpinionTarget target;
    QString resident;   // "YYMMDD-N"
    QString sex, age;
    QString workYears;  // "YY년 MM개월"; empty without a hire date
    QString kinds;      // the kind names of the package code
};
struct TargetList {
    QList<TargetRow> rows;  // empty when the query finds nothing
    QString heading;        // "수진자명(" + count + ")"
};
// The targets of the filter for the examinee list; kind names are read once.
TargetList LoadTargets(const OpinionFilter& f, OpinionSource& source);
// The kinds of a package code: the names of characters 4-5 and 2-3 as codes of
// "KND", each without "검진", joined with "+"; a part missing or unknown is left out.
QString PackageKinds(const QString& PKGCOD, const std::function<std::optional<QString>(const QString&)>& kindName);

// The four layouts of the print: before July 2010 special (1) or other (2), current special (3) or other (4).
int LayoutFor(bool before2010, const QString& kind);

struct BandHeights {
    int memo = 0, band = 0;
};
// The memo and band heights of a findings row of the layout from its line-count cell.
BandHeights BandHeightsFor(int layout, const QString& lineCount);
// Layouts 3 and 4: "YY년 MM개월" of a "YYMM" text; empty for an empty one.
QString WorkYearsLabel(const QString& yymm);

}  // namespace opinion
