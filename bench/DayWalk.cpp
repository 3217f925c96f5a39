/*
 * Walks one checkup day through the application's own functions and screens and stops with a
 * Failure when a checked result differs from what the day expects. The path runs from storeMasters
 * over reserve, receive, enterResults and judgeDay to the reports, payments, claims, transmission
 * file and closing. The steps hand their work on through the database, so a later one finds its
 * visits by asking for them again. Day also holds what they share: the people, the data folder,
 * the date, and the messages and questions caught from the screens. Screens are driven by control
 * name, and values read back from them or from the database decide whether the walk goes on.
 */
#include "bench/DayWalk.h"

#include "app/card/CardTerminal.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "platform/core/Config.h"
#include "platform/core/Format.h"
#include "platform/core/LocalSettings.h"
#include "platform/report/Printers.h"
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Pdf.h"
#include "records/claims/LedgerReceipts.h"
#include "records/claims/RIMREQTMT.h"
#include "records/claims/WorkplaceClaims.h"
#include "records/master/RIMPAKCMT.h"
#include "records/master/RIMPAKGDT.h"
#include "records/master/RIMPAKGKT.h"
#include "reports/ResultReportPrint.h"
#include "reports/TPRN020F1.h"
#include "screens/claims/ClaimBuild.h"
#include "screens/claims/ClaimLists.h"
#include "screens/claims/ClaimRules.h"
#include "screens/claims/ClaimUnits.h"
#include "screens/claims/TREQ010F1Rules.h"
#include "screens/claims/TREQ050F1Rules.h"
#include "screens/claims/TREQ120F1.h"
#include "screens/exchange/TCLO010F1.h"
#include "screens/master/BaseCodes.h"
#include "screens/master/ExamineeMaster.h"
#include "screens/master/FindingPatterns.h"
#include "screens/master/ItemMaster.h"
#include "screens/master/TIMA031F1Rules.h"
#include "screens/master/TIMA060F1Rules.h"
#include "screens/master/TIMA070F1Rules.h"
#include "screens/master/TIMA110F1Rules.h"
#include "screens/reception/BulkReservation.h"
#include "screens/reception/PaymentRules.h"
#include "screens/reception/TIMD010F1.h"
#include "screens/reception/TIMD015F2.h"
#include "screens/results/AutoJudgement.h"
#include "screens/results/CsvImport.h"
#include "screens/results/OmrImport.h"
#include "screens/results/Reexam.h"
#include "screens/results/ResultEntry.h"
#include "screens/results/ResultFiles.h"
#include "screens/results/TJUG011F1Rules.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <sstream>

namespace daywalk {

namespace {

// A resident number of someone `age` this year, born on 1 March, man or woman.
QString residentNo(const QString& year, int age, bool male, int n)
{
    // For year 2025, age 30, a man and n = 1 this gives born 1995 and the text 9503011000001: two
    // year digits, 0301, the sex digit, then n in six digits. From birth year 2000 on the sex
    // digit is 3 or 4 instead of 1 or 2. It stays odd for men, and storeMasters takes the sex from
    // that.
    const int born = year.toInt() - age;
    const QChar sex = born >= 2000 ? (male ? u'3' : u'4') : (male ? u'1' : u'2');
    return QStringLiteral("%1").arg(born % 100, 2, 10, QLatin1Char('0')) + QStringLiteral("0301") + sex +
           QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
}

}  // namespace

// Builds the people in blocks of 20 with a fixed mix and then cuts the list to count, so the same
// arguments give the same people. A count that is no multiple of 20 loses people from the end of
// the mix, which are the oral and then the cancer ones.
std::vector<Person> People(const QString& year, int count, bool oneWorkplace)
{
    std::vector<Person> out;
    auto add = [&](int age, bool male, const char* workplace, const char* kind, const char* factor) {
        // The running number goes into both the name and the resident number and keeps them
        // distinct. Reception finds an examinee by name and visitOf by resident number, so neither
        // may repeat.
        const int n = int(out.size()) + 1;
        out.push_back({.resno = residentNo(year, age, male, n),
                       .name = QStringLiteral("수검자%1").arg(n, 2, 10, QLatin1Char('0')),
                       .workplace = QString::fromLatin1(oneWorkplace ? "W0001" : workplace),
                       .kind = QString::fromLatin1(kind),
                       .factor = QString::fromLatin1(factor)});
    };
    while (int(out.size()) < count) {
        // The index at which this block starts. The desk payers below are counted from it, which
        // gives 0, 1, 17 and 18 in the first block and 20, 21, 37 and 38 in the second.
        const size_t block = out.size();
        for (int i = 0; i < 8; ++i)  // general
            add(30 + i, i % 2 == 0, "W0001", "01", "P0001");
        for (int i = 0; i < 4; ++i)  // special: the general checkup with the noise package
            add(35 + i, true, "W0001", "01", "P0001+N001");
        add(40, true, "W0001", "01", "P0001+L001");  // life transition
        add(66, false, "W0001", "01", "P0001+L001");
        for (int i = 0; i < 3; ++i)  // cancer
            add(50 + i, i != 1, "W0002", "04", "C001");
        // These three stand at places 17 to 19 of the block, after 8 general, 4 special, 2 life
        // transition and 3 cancer examinees. Changing a group size above moves them and with them
        // the payer indexes below.
        for (int i = 0; i < 3; ++i)  // oral beside the general checkup
            add(45 + i, i == 0, "W0002", "01", "P0001+O001");
        // Four pay their checkup at the desk: two general, two of the oral ones.
        for (int i : {0, 1, 17, 18})
            out[block + size_t(i)].paysAtDesk = true;
    }
    out.resize(size_t(count));
    return out;
}

namespace {

// What stops a step: the condition and what the walk adds to it.
class Need {
public:
    // A Need lives as a temporary for one statement. It starts the text here, takes the streamed
    // details and throws when the statement ends.
    Need(bool ok, const char* condition, int line) : ok_(ok)
    {
        if (!ok)
            text_ = "DayWalk.cpp:" + std::to_string(line) + ": " + condition;
    }
    // A copy would carry the same failure and throw a second time from its own destructor.
    Need(const Need&) = delete;
    // Throwing here rather than in the constructor lets the whole chain of << be added first.
    // Destructors are noexcept by default, so without noexcept(false) the throw would end the
    // program through std::terminate.
    ~Need() noexcept(false)
    {
        if (!ok_)
            throw Failure(text_);
    }
    // QString has no stream operator for std::ostream, so it gets this overload of its own. The
    // template below takes what a string stream can print.
    Need& operator<<(const QString& s)
    {
        if (!ok_)
            text_ += " " + s.toStdString();
        return *this;
    }
    template <class T>
    Need& operator<<(const T& v)
    {
        if (!ok_) {
            std::ostringstream o;
            o << v;
            text_ += " " + o.str();
        }
        return *this;
    }

private:
    bool ok_;
    std::string text_;
};

// The message after it is made only when the condition fails.
#define DAY_NEED(condition) \
    if (condition) {        \
    } else                  \
        ::daywalk::Need(false, #condition, __LINE__)

}  // namespace

// The child of that object name; a missing one stops the walk.
template <class T = QWidget>
T* child(const QObject* in, const QString& name)
{
    // A null parent gives the same Failure as a missing child, so callers need no check of their
    // own. findChild searches the whole tree below the parent, and the type must match as well as
    // the name.
    T* c = in ? in->findChild<T*>(name) : nullptr;
    if (!c)
        throw Failure("no control " + name.toStdString());
    return c;
}

// click() runs the connected slots before it returns, so their effects can be read on the next
// line. If a slot opens a modal dialog, the call comes back only after that dialog closes, which
// is why a timer is armed before such a press. A disabled button ignores the click; the checks
// after the press have to notice that.
void press(const QObject* in, const QString& name) { child<QAbstractButton>(in, name)->click(); }

// Results are addressed as at(column, row), column first. The readers below depend on that order.
db::ResultSet query(const QString& sql, const db::Params& params)
{
    db::ResultSet r;
    db::Databases::session(QStringLiteral("QVSOCSD")).query(sql, params, r);
    return r;
}

// The label printer of the day: every job kept as a count.
class DayLabelPrinters : public report::PrinterSystem {
public:
    QStringList printers() const override { return {QStringLiteral("ZEBRA LABEL")}; }
    QString defaultPrinter() const override { return QStringLiteral("ZEBRA LABEL"); }
    report::PrintJob print(const QString&, const report::Document& doc, const QString& jobName) override
    {
        // Jobs with another name are accepted as well but not counted. The count is of jobs, not
        // of pages.
        if (jobName == QStringLiteral("검체라벨"))
            ++labels;
        // Reports the job as done with its full page count, so the caller goes on as after a real
        // print.
        return {report::PrintJob::Done, int(doc.pages.size()), {}};
    }
    int labels = 0;
};

// Installs process-wide hooks: the printer system, the data folder, and the sinks for messages and
// questions. The sinks capture this, so a Day must stay at its address while it lives, and two of
// them at once would take each other's hooks.
Day::Day(const QString& folder, std::vector<Person> who)
    : people(std::move(who)), folder_(folder), printers_(std::make_unique<DayLabelPrinters>())
{
    report::setPrinterSystem(printers_.get());
    // The date and year are fixed here for the keys and filters, while steps that set date edits
    // read the clock again. A walk therefore has to begin and end on one date.
    today = QDate::currentDate().toString("yyyyMMdd");
    year = QString::number(QDate::currentDate().year());
    qvs::Config::setValue("DataFolder", folder_);
    qvs::writeLocalSetting("PRINT", "BarcodePrinter", "LABEL");
    qvs::setMessageSink([this](qvs::MessageKind, const QString& t) { messages << t; });
    // Answering yes without showing anything keeps a screen's question from waiting for a user.
    // The text is kept so that a caller can see what was asked.
    qvs::setQuestionSink([this](const QString& t) {
        questions << t;
        return true;
    });
}

Day::~Day()
{
    // The hooks go before the members do: the printer system is held as a raw pointer to
    // printers_, and both sinks write into this object.
    report::setPrinterSystem(nullptr);
    qvs::setMessageSink({});
    qvs::setQuestionSink({});
    qvs::Config::setValue("DataFolder", QString());
    // Objects given to deleteLater wait for an event loop, which may not run again after the walk.
    // Sending the deferred deletes now destroys them here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int Day::labelsPrinted() const { return printers_->labels; }

QString Day::value(const QString& sql, const db::Params& params)
{
    // An absent row and an empty value both come back as an empty string, so callers can't tell
    // the two apart.
    const db::ResultSet r = query(sql, params);
    return r.rows ? r.at(0, 0) : QString();
}

QStringList Day::column(const QString& sql, const db::Params& params)
{
    return query(sql, params).column(0);
}

// Finds the visit through the resident number, because the examinee number is given out only when
// the examinee is stored. The selected columns must keep the order of VisitDay's fields, which are
// filled by position. Without a visit the result is an empty VisitDay.
VisitDay Day::visitOf(const QString& resno) const
{
    const db::ResultSet r =
        query("SELECT V.PATNUM, V.EXMDAT, V.EXMSBK, V.EXMTYP, V.EXMKND, V.EXMSEQ, V.ORDDAT FROM IMRESVMT V, "
               "IMPATBAT P WHERE P.PATNUM = V.PATNUM AND P.RESNO = :RESNO",
               {{"RESNO", db::Value::fromText(resno)}});
    if (!r.rows)
        return {};
    return {r.at(0, 0), r.at(1, 0), r.at(2, 0), r.at(3, 0), r.at(4, 0), r.at(5, 0), r.at(6, 0)};
}

// The order matters: packages copy the prices of the items, workplaces take over the packages on
// offer, the contract price needs the workplace, and examinees read back the workplace name. The
// checks on codes, packages, workplaces and examinees ask for an insert, so the walk expects a
// database that doesn't hold these rows yet.
void Day::storeMasters()
{
    // Base codes, as the code screen stores them.
    struct Code {
        // The default lets the entries leave out the type; just the hospital's entry sets one.
        const char *group, *code, *name, *type = "";
    };
    const Code codes[] = {
        {.group = "SBK", .code = "1", .name = "상반기"},
        {.group = "TYP", .code = "A", .name = "일반"},
        {.group = "KND", .code = "01", .name = "일반검진"},
        {.group = "KND", .code = "02", .name = "특수검진"},
        {.group = "KND", .code = "04", .name = "암검진"},
        {.group = "KND", .code = "07", .name = "생애전환기"},
        {.group = "SEQ", .code = "1", .name = "1차"},
        {.group = "SEQ", .code = "2", .name = "2차"},
        {.group = "DOT", .code = "D01", .name = "김의사"},
        {.group = "HOS", .code = "H01", .name = "한빛병원", .type = "12345678"},
        {.group = "QUS", .code = "Q01", .name = "문항"},
        {.group = "IND", .code = "I01", .name = "제조업"},
        {.group = "UPJ", .code = "U01", .name = "전자"},
        {.group = "JBG", .code = "J01", .name = "서울청"},
        {.group = "JDO", .code = "01", .name = "박지도"},
        {.group = "SIZ", .code = "1", .name = "소규모"},
    };
    for (const Code& c : codes) {
        IMOCODMTRow row{.GRPCOD = c.group, .DTLCOD = c.code, .DTLNME = QString::fromUtf8(c.name),
                        .DTLTXT = QString::fromUtf8(c.name), .DTLTYP = c.type, .USETYP = "Y"};
        DAY_NEED((ima010::InsertCode(row)) == (ima010::CodeWrite::Inserted)) << c.group << c.code;
    }

    // Items, as the item screen stores them.
    struct Item {
        const char *code, *name, *slip, *group;
        int amount, insurance;
        const char* type;  // result type
    };
    // The two amounts are equal except for C4001, where 40000 against 36000 leaves a difference of
    // 4000. The type decides later what enterResults types: a word for C, a number for the others.
    const Item items[] = {
        {.code = "B003017",
         .name = "요비중",
         .slip = "L10",
         .group = "01",
         .amount = 2000,
         .insurance = 2000,
         .type = "D"},
        {.code = "L2001",
         .name = "혈색소",
         .slip = "L20",
         .group = "01",
         .amount = 3000,
         .insurance = 3000,
         .type = "D"},
        {.code = "G2101",
         .name = "흉부방사선",
         .slip = "R10",
         .group = "02",
         .amount = 10000,
         .insurance = 10000,
         .type = "C"},
        {.code = "E100",
         .name = "순음청력",
         .slip = "E10",
         .group = "03",
         .amount = 9000,
         .insurance = 9000,
         .type = "D"},
        {.code = "L3001",
         .name = "골밀도",
         .slip = "L30",
         .group = "04",
         .amount = 8000,
         .insurance = 8000,
         .type = "D"},
        {.code = "C4001",
         .name = "위내시경",
         .slip = "C10",
         .group = "05",
         .amount = 40000,
         .insurance = 36000,
         .type = "C"},
        {.code = "OY001",
         .name = "구강검진",
         .slip = "O10",
         .group = "06",
         .amount = 6000,
         .insurance = 6000,
         .type = "C"},
        {.code = "HA001", .name = "신장", .slip = "A10", .group = "07", .amount = 0, .insurance = 0, .type = "D"},
        {.code = "HA002", .name = "체중", .slip = "A10", .group = "07", .amount = 0, .insurance = 0, .type = "D"},
        {.code = "HA003", .name = "체질량지수", .slip = "A10", .group = "07", .amount = 0, .insurance = 0, .type = "D"},
        {.code = "HB001",
         .name = "수축기혈압",
         .slip = "A10",
         .group = "07",
         .amount = 1000,
         .insurance = 1000,
         .type = "D"},
        {.code = "HB002", .name = "이완기혈압", .slip = "A10", .group = "07", .amount = 0, .insurance = 0, .type = "D"},
    };
    for (const Item& i : items) {
        QVSITEMTRow row{.EXAMYY = year, .EXMCOD = i.code, .EXMNMK = QString::fromUtf8(i.name),
                        .EXMNME = QString::fromUtf8(i.name), .SLIPCD = i.slip,
                        .EXMAMT = QString::number(i.amount), .INSAMT = QString::number(i.insurance),
                        .NATAMT = "0", .RSLTYP = i.type, .USETYP = "Y", .PRNGRP = i.group};
        // InsertItem reports success with an empty text, which is why the check compares with an
        // empty string.
        DAY_NEED((itm::InsertItem(row)) == ("")) << i.code;
    }

    // The hospital's codes of the laboratory items: their tubes make the specimen labels.
    for (const auto& [code, tube] : {std::pair{"B003017", "T02"}, {"L2001", "T01"}}) {
        // Both items belong to package P0001 and have different tubes. The hospital's own code is
        // the item code with an H before it, so L2001 becomes HL2001.
        itm::Mapping m{.row = {.HOSCOD = "H01", .EXMCOD = code, .SOUCOD = QStringLiteral("H") + code,
                               .SOUNME = code, .SLIPCD = "L10", .ROOMCD = "R01", .SPCCOD = "S01",
                               .TUBCOD = tube, .SPCTYP = "1"},
                       .slipName = "임상병리", .roomName = "채혈실", .specimenName = "혈액",
                       .tubeName = QStringLiteral("튜브") + tube};
        DAY_NEED(itm::InsertMapping(m).isEmpty()) << code;
    }

    // Packages with their items and kinds, as the package screen stores them.
    struct Package {
        const char *code, *name, *kind;
        QStringList items;
    };
    // The workplaces below are saved with kinds 01, 02, 04 and 07 and must each receive exactly
    // these five packages. A package added here under one of those kinds also changes the number
    // checked there.
    const Package packages[] = {
        {.code = "P0001",
         .name = "일반검진",
         .kind = "01",
         .items = {"B003017", "L2001", "G2101", "HA001", "HA002", "HA003", "HB001", "HB002"}},
        {.code = "N001", .name = "소음", .kind = "02", .items = {"E100"}},
        {.code = "L001", .name = "생애전환", .kind = "07", .items = {"L3001"}},
        {.code = "C001", .name = "위암", .kind = "04", .items = {"C4001"}},
        {.code = "O001", .name = "구강", .kind = "01", .items = {"OY001"}},
    };
    for (const Package& p : packages) {
        // For P0001 the items add up to 2000 + 3000 + 10000 + 1000 = 16000 in both sums, so CSTAMT
        // becomes 0. For C001 it is 40000 - 36000 = 4000.
        qint64 total = 0, insurance = 0;
        for (const QString& code : p.items)
            for (const Item& i : items)
                if (code == QLatin1String(i.code)) {
                    total += i.amount;
                    insurance += i.insurance;
                    // The line takes its own copy of the item's name, amounts and result type. A
                    // code in the package that is missing from the item list matches nothing and
                    // adds neither a line nor an amount.
                    RIMPAKGDT().Insert({.EXAMYY = year, .EXMSEQ = "1", .PKGCOD = p.code, .EXMCOD = code,
                                        .EXMNME = QString::fromUtf8(i.name), .EXMAMT = QString::number(i.amount),
                                        .INSAMT = QString::number(i.insurance), .RSLTYP = i.type,
                                        .ORDTYP = "1", .USETYP = "Y"});
                }
        // The sums have to be complete before this call, since the package row stores them. The
        // end date 99999999 compares higher than any real yyyyMMdd text and so leaves the package
        // open-ended.
        const ima031::SavedPackage saved = ima031::SavePackage(
            {.EXAMYY = year, .EXMSEQ = "1", .PKGCOD = p.code, .PKGNME = QString::fromUtf8(p.name),
             .PKGNM2 = QString::fromUtf8(p.name), .PKGAMT = QString::number(total),
             .CSTAMT = QString::number(total - insurance), .INSAMT = QString::number(insurance), .PKGTYP = "1",
             // 암구분: 위 for the stomach-cancer package, 일반 for the others.
             .ORDTYP = QLatin1String(p.kind) == QLatin1String("04") ? "1" : "0", .STADAT = year + "0101",
             .ENDDAT = "99999999"},
            false);
        DAY_NEED(saved.inserted) << p.code;
        // This row ties the package to its checkup kind. The round-two package below gets none and
        // isn't among the five that a workplace is expected to receive.
        RIMPAKGKT().Insert({.EXAMYY = year, .EXMKND = p.kind, .EXMSEQ = "1", .PKGCOD = p.code});
    }

    // The re-examination of the blood pressure, a round-two package.
    RIMPAKGDT().Insert({.EXAMYY = year, .EXMSEQ = "2", .PKGCOD = "R0001", .EXMCOD = "HB001", .EXMNME = "수축기혈압",
                        .EXMAMT = "1000", .INSAMT = "1000", .RSLTYP = "D", .ORDTYP = "1", .USETYP = "Y"});
    // Round 2 sets it apart from the packages above. confirmAndReexamine books R0001 with the same
    // amounts, so the two places have to agree.
    DAY_NEED(ima031::SavePackage({.EXAMYY = year, .EXMSEQ = "2", .PKGCOD = "R0001", .PKGNME = "혈압재검",
                                     .PKGNM2 = "혈압재검", .PKGAMT = "1000", .CSTAMT = "0", .INSAMT = "1000",
                                     .PKGTYP = "1", .ORDTYP = "0", .STADAT = year + "0101", .ENDDAT = "99999999"},
                                    false)
                    .inserted);

    // Findings and the default rule set of the blood pressure, as the pattern and rule screens store them.
    for (const auto& [code, name, type] : {std::tuple{"AAA111", "정상", "A"}, {"J0001", "혈압 주의", "B"},
                                           {"J0002", "고혈압 의심", "R"}}) {
        // The types A, B and R come back in the rules below, where each one is tied to its finding
        // code and a range. The findings are therefore stored first.
        const fpat::Saved saved = fpat::SavePattern({.JUGCOD = code, .JUGNME = QString::fromUtf8(name),
                                                     .JUGTXT = QString::fromUtf8(name), .JUGTYP = type,
                                                     .USETYP = "Y"},
                                                    false);
        DAY_NEED(saved.inserted) << code;
    }
    // The ranges join without gap or overlap: 0 to 119, 120 to 139, 140 to 300, the same for men
    // and women. The 128 that enterResults writes lies in the B range, finding J0001. SaveRule
    // returns a non-empty text on success, the reverse of InsertItem, hence the negated check.
    for (const auto& [type, code, low, high] : {std::tuple{"A", "AAA111", "0", "119"}, {"B", "J0001", "120", "139"},
                                                {"R", "J0002", "140", "300"}})
        DAY_NEED(!(ima110::SaveRule({.EXAMYY = year, .CUSTCD = ima110::kDefaultSet, .EXMKND = "01", .EXMSEQ = "1",
                                       .EXMCOD = "HB001", .JUGTYP = type, .JUGCOD = code, .MALELP = low,
                                       .MALEHP = high, .FELELP = low, .FELEHP = high, .USETYP = "Y"})
                          .isEmpty()));

    // Two workplaces, their contract packages taken from the year's offer.
    struct Workplace {
        const char *code, *name;
    };
    for (const Workplace& w : {Workplace{"W0001", "한국상사"}, Workplace{"W0002", "대한산업"}}) {
        // The codes for industry, trade, labour office, inspector and size repeat entries of the
        // base code table above, names included. A change there has to be made here too.
        IMCUSTMTRow row{.CUSTCD = w.code, .CUSTNM = QString::fromUtf8(w.name), .SAUPNO = "1048212345",
                        .CEONME = "대표", .ADDRS1 = "서울", .TELNO1 = "02-123-4567", .INDCOD = "I01",
                        .INDNME = "제조업", .UPJOCD = "U01", .UPJONM = "전자", .JBGSCD = "J01", .JBGSNM = "서울청",
                        .JIDOCD = "01", .JIDONM = "박지도", .SIZTYP = "1", .OPENNO = "12345678",
                        .STADAT = year + "0101", .ENDDAT = year + "1231", .MANCNT = "12", .WOMCNT = "8"};
        row.MANANO = QStringLiteral("M%1").arg(w.code);
        row.REQTYP = "Y";  // its special checkups are transmitted
        row.NATITP = "N";  // no state subsidy
        // The second CheckWorkplace call stands in the failure branch of the macro, so it runs,
        // and its optional is read, only when a problem exists.
        DAY_NEED(!(ima060::CheckWorkplace(row).has_value())) << ima060::CheckWorkplace(row)->words.toStdString();
        const ima060::SavedWorkplace saved = ima060::SaveWorkplace(row, false, year, {"01", "02", "04", "07"});
        DAY_NEED(saved.inserted);
        // P0001 and O001 come with kind 01, N001 with 02, C001 with 04 and L001 with 07, which
        // makes five.
        DAY_NEED((saved.packagesAdded) == (5)) << w.code;
    }
    // The workplace's own price of the general package.
    const ima070::StoredAmounts stored = ima070::StoreContractAmounts(
        "W0001", "01", {{.EXMSEQ = "1", .PKGCOD = "P0001", .PKGNME = "일반검진", .STADAT = today,
                         .PKGAMT = "15,000", .INSAMT = "15,000", .CSTAMT = "0", .PKGTYP = "1"}});
    // The contract amounts are given as text with a thousands comma. The 15,000 stands against the
    // 16,000 that the items of P0001 add up to, and only W0001 gets it.
    DAY_NEED((stored.problem) == (""));
    // One amount row was handed in, so exactly one has to be written.
    DAY_NEED((stored.written.size()) == (1));

    // The examinees, as the examinee screen stores them.
    for (const Person& p : people) {
        // The seventh digit of the resident number gives the sex: odd is a man, even a woman. The
        // birth date is derived from the same number, so the three can't disagree.
        IMPATBATRow row{.RESNO = p.resno, .PATNME = p.name, .SEXTYP = p.resno.at(6).digitValue() % 2 ? "M" : "F",
                        .BITDAT = ima050::BirthDateFromResidentNo(p.resno), .CUSTCD = p.workplace,
                        .CUSTNM = value("SELECT CUSTNM FROM IMCUSTMT WHERE CUSTCD = :C",
                                        {{"C", db::Value::fromText(p.workplace)}})};
        const auto refused = ima050::CheckEntries(row, {});
        DAY_NEED(!(refused.has_value())) << p.name.toStdString() << " " << refused->words.toStdString() << " "
                                         << p.resno.toStdString() << " " << row.BITDAT.toStdString();
        // Only an insert is accepted. The distinct resident numbers from People make sure that no
        // examinee meets one stored earlier in this loop.
        const ima050::SaveOutcome saved = ima050::SaveExaminee(row, {}, {.formCode = "A", .year = year, .mobileTeam = {}, .siteCode = G_SiteCode});
        DAY_NEED((saved.kind) == (ima050::Saved::Inserted)) << p.name.toStdString();
    }
}

void Day::reserveAndReceive()
{
    reserve();
    receive();
}

// Needs storeMasters first, since the examinees must already be known. It goes through a real file
// rather than calling the reservation directly, so that reading, normalizing and refusing rows are
// walked too. When everybody belongs to W0001, the file of W0002 holds nothing but its header.
void Day::reserve()
{
    // Each workplace's employee file, reserved line by line as the bulk screen does.
    for (const char* code : {"W0001", "W0002"}) {
        // The header names 29 columns and ends with a comma, as the data lines do. The indexes
        // filled below count from 0 in this order: 0 the resident number, 5 the checkup date, 6
        // the kind, 8 the factors.
        QStringList lines = {"주민등록번호,수진번호,사원명,사원번호,보험증번호,검진일자,검진종류,간염,유해인자,"
                             "유해인자명,처리결과,사무직,부서명,입사일자,직급,직책,직종,참고사항,사업장부담,보험,"
                             "우편번호,주소,동이하주소,전화번호,휴대전화,공정코드,작업공정명,진료의사,국고지원,"};
        for (const Person& p : people) {
            if (p.workplace != QLatin1String(code))
                continue;
            QStringList f(bulk::kEmployeeFields);
            // The file carries the number with a dash after the sixth digit, as in 950301-1000001.
            // Field 1, the examinee number, stays empty.
            f[0] = p.resno.left(6) + u'-' + p.resno.mid(6);
            f[2] = p.name;
            f[3] = "E" + p.resno.right(3);
            f[4] = "INS" + p.resno.right(4);
            f[5] = QDate::currentDate().toString("yyyy-MM-dd");
            // The file holds the kind without its leading zero, so 01 is written as 1 and 04 as 4.
            f[6] = p.kind.mid(1);
            f[7] = "대상";
            // Packages joined with a plus sign, such as P0001+N001, which SplitFactors takes apart
            // again before the reservation.
            f[8] = p.factor;
            f[12] = "생산";
            f[21] = "서울";
            lines << f.join(',') + ',';
        }
        const QString path = QDir(folder_).filePath(QStringLiteral("%1.csv").arg(code));
        QFile file(path);
        DAY_NEED(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.join("\r\n").toUtf8() + "\r\n");
        // Closing writes out the buffered bytes. The next call opens the same path and could
        // otherwise read an incomplete file.
        file.close();

        const bulk::FileLines read = bulk::ReadFieldFile(path, bulk::kEmployeeFields);
        DAY_NEED(read.ok) << read.error.toStdString();
        const bulk::RunSetup run{.runDate = today, .EXAMYY = year, .SBK = "1", .TYP = "A", .SEQ = "1",
                                 .CUSTCD = code, .CUSTNM = value("SELECT CUSTNM FROM IMCUSTMT WHERE CUSTCD = :C",
                                                                {{"C", db::Value::fromText(QString::fromLatin1(code))}}),
                                 .siteCode = G_SiteCode};
        for (int i = 1; i < read.lines.size(); ++i) {
            const QStringList row = bulk::NormalizeEmployeeRow(read.lines[i], today);
            DAY_NEED((bulk::RowRefusal(row, i)) == (""));
            const bulk::ReserveOutcome out = bulk::ReserveEmployee(run, row, bulk::SplitFactors(row[8]));
            DAY_NEED((out.result) == (bulk::Reserved::Done)) << row[2].toStdString();
            // The employee has to be found among the stored examinees. A new one here would mean a
            // second master record for the same person.
            DAY_NEED(!(out.newExaminee)) << "the examinee master's number is kept";
        }
    }

}

// Needs the reservations made by reserve, because the desk picks each examinee from its list of
// the day. One desk serves all of them, as it would in practice.
void Day::receive()
{
    // Reception at the desk, one examinee after the other. The print holder of
    // the reception forms stays away here; the labels are printed on their own.
    const qvs::DialogFactory printHolder = qvs::DialogRegistry::factory("IMD010F2");
    qvs::DialogRegistry::remove("IMD010F2");
    // The factory is fetched before the name is removed, as it is needed at the end to register
    // the dialog again.
    const qvs::DialogFactory packageDialog = qvs::DialogRegistry::factory("IMD017F1");
    qvs::DialogRegistry::remove("IMD017F1");
    {
        // The inner block destroys the desk before the two dialogs are registered again.
        TIMD010F1 desk;
        desk.show();
        for (const Person& p : people) {
            // Announces a step before it starts, and does so only if a caller has set onReception.
            // The time between two calls belongs to the step named first.
            auto part = [this](const char* what) {
                if (onReception)
                    onReception(what);
            };
            part("the examinee picked in the day's reservations");
            // The clerk picks the examinee by name in the day's reservations (the
            // walk's names are the examinees' own); the desk shows the resident number.
            auto* reserved = child<QTableWidget>(&desk, "AdvStringGrid3");
            // The search stops at the first matching name and passes over cells without an item.
            // If nobody matches, row stays at -1 and the check below stops the walk.
            int row = -1;
            for (int r = 0; r < reserved->rowCount() && row < 0; ++r)
                if (reserved->item(r, TIMD010F1::ReservedName) &&
                    reserved->item(r, TIMD010F1::ReservedName)->text() == p.name)
                    row = r;
            DAY_NEED((row) >= (0)) << p.name.toStdString();
            // Sends the signal itself instead of a mouse event, so the row needn't be visible or
            // scrolled to.
            emit reserved->cellDoubleClicked(row, TIMD010F1::ReservedName);
            DAY_NEED((child<QLabel>(&desk, "pn_resno")->text()) == (p.resno)) << p.name.toStdString();
            // The status has to read A when the examinee is picked and B after reception and the
            // specimen dialog, which is checked at the end of this loop.
            DAY_NEED((child<QLabel>(&desk, "pn_status")->text()) == ("A")) << p.name.toStdString();
            if (p.paysAtDesk)
                child<QAbstractButton>(&desk, "rg_custyp_2")->click();
            part("the reception saved");
            press(&desk, "bbt_acpsav");
            // The specimens collected and their labels printed from the desk's dialog.
            bool collected = false;
            // The timer is armed before the button is pressed, because the press blocks inside the
            // modal dialog. It fires in that dialog's own event loop and finds it as the active
            // modal widget. Armed afterwards, it would never run while the dialog waits.
            QTimer::singleShot(0, [&collected] {
                auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!d)
                    return;
                collected = true;
                // The dialog's button has the same object name as the desk's own save button, so
                // it is looked up below the dialog and not below the desk.
                if (auto* b = d->findChild<QAbstractButton*>(QStringLiteral("bbt_acpsav")))
                    b->click();
                // A dialog that is still open after its button would keep the press below from
                // returning, so it is closed here.
                if (d->isVisible())
                    d->reject();
            });
            part("the specimens collected, their labels printed");
            press(&desk, "bbt_spcprn");
            DAY_NEED(collected) << p.name;
            DAY_NEED((child<QLabel>(&desk, "pn_status")->text()) == ("B"))
                << p.name.toStdString() << " " << messages.join(" / ").toStdString();
        }
    }
    // An empty factory means that nothing was registered before, so nothing is put back.
    if (printHolder)
        qvs::DialogRegistry::add("IMD010F2", printHolder);
    if (packageDialog)
        qvs::DialogRegistry::add("IMD017F1", packageDialog);
}

// Replaces an earlier file of that name. The file is closed when the function returns, so the
// caller can read the returned path at once.
QString Day::writeFile(const QString& name, const QByteArray& bytes) const
{
    const QString path = QDir(folder_).filePath(name);
    QFile file(path);
    DAY_NEED(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return path;
}

// The list has the order and length of people, and an examinee without a visit leaves an empty
// entry. It is read from the database on every call, so it shows the state at that moment.
std::vector<VisitDay> Day::visits() const
{
    std::vector<VisitDay> out;
    for (const Person& p : people)
        out.push_back(visitOf(p.resno));
    return out;
}

// Results come in three ways, and the order counts: the two files first, then the typing, which
// fills whatever is still empty. The judgement is requested for a visit only after its results are
// saved.
void Day::enterResults()
{
    const std::vector<VisitDay> day = visits();
    // The number of general visits is what both files must deliver. People gives 17 of a full
    // block of 20 the kind 01; the three cancer examinees have 04.
    const qsizetype general = std::count_if(day.begin(), day.end(), [](const VisitDay& k) { return k.EXMKND == u"01"; });
    // The OMR reader's file: a title line before each record; height, weight and
    // blood pressure of every general checkup.
    QStringList lines;
    for (const VisitDay& k : day) {
        if (k.EXMKND != u"01")
            continue;
        QStringList f(omr::kRecordFields + 1);
        f[0] = k.PATNUM;
        // Height 170.0 and weight 72.25 are chosen to fit together: 72.25 / (1.70 * 1.70) gives a
        // body mass index of exactly 25.0.
        f[11] = "170.0";
        f[12] = "72.25";
        f[17] = "128";
        f[18] = "84";
        lines << "OMR" << f.join('\t');
    }
    QList<omr::Row> rows = omr::ReadRecords(results::ReadTextFile(writeFile("omr.txt", lines.join("\r\n").toUtf8())));
    // There is one title line and one record for each general visit, so a title read as a record
    // would show up in this count.
    DAY_NEED((rows.size()) == (general));
    const omr::CheckResult checked = omr::Check(rows, year);
    DAY_NEED(!(checked.problem.has_value())) << checked.problem->message.toStdString();
    for (const omr::Row& r : rows)
        DAY_NEED(omr::IsStored(r)) << r.value(1).toStdString();
    DAY_NEED((omr::Save(rows, today, {})) == (general));

    // The one-item file: haemoglobin of the general checkups.
    QStringList csv = {"수진번호,성명,검진일자,상하,형태,종류,차수,처방일자,크레아티닌,결과,비고"};
    // The eleven values follow the eleven header columns, with 13.8 under the result column. The
    // kind loses its leading zero and the dates get dashes, in the manner of the reservation file.
    for (const VisitDay& k : day)
        if (k.EXMKND == u"01")
            csv << QStringList{k.PATNUM, "", fmt::Dashed(k.EXMDAT), k.EXMSBK, k.EXMTYP, k.EXMKND.mid(1), k.EXMSEQ,
                               fmt::Dashed(k.ORDDAT), "", "13.8", ""}
                       .join(',');
    QList<csvconv::Row> lines2 = csvconv::ReadLines(results::ReadTextFile(writeFile("hb.csv", csv.join("\r\n").toUtf8())));
    csvconv::Check(lines2);
    // The file doesn't name its item, so the item code is passed here and applies to all its
    // lines.
    DAY_NEED((csvconv::Save(lines2, "L2001")) == (general));

    // The rest typed on the entry screen's grid, then the judgement requested.
    for (const VisitDay& k : day) {
        // Asks for the visit's lines whose result is null or empty and joins the item table of the
        // year for the result type. What the two files have filled is left out and so isn't
        // overwritten.
        const db::ResultSet open = query(
            "SELECT CAST(E.ORDNUM AS INTEGER), E.EXMCOD, I.RSLTYP FROM IMEXAMMT E, QVSITEMT I WHERE I.EXAMYY = :Y "
            "AND I.EXMCOD = E.EXMCOD AND E.PATNUM = :P AND E.ORDDAT = :D AND (E.RESLT1 IS NULL OR E.RESLT1 = '') "
            "ORDER BY E.ORDNUM",
            {{"Y", db::Value::fromText(year)}, {"P", db::Value::fromText(k.PATNUM)},
             {"D", db::Value::fromText(k.ORDDAT)}});
        std::vector<rlt011::ResultRow> typed;
        // The order number identifies the line. A type C item such as G2101 gets the word for
        // normal, another such as B003017 gets 1.010.
        for (int r = 0; r < open.rows; ++r)
            typed.push_back({open.at(0, r), open.at(2, r) == u"C" ? QStringLiteral("정상") : QStringLiteral("1.010")});
        DAY_NEED((rlt011::SaveResults(k, typed, {})) == (rlt011::Save::Done)) << k.PATNUM.toStdString();
        // D01 is the doctor stored with the base codes, and confirmAndReexamine confirms the
        // visits under the same code.
        DAY_NEED((rlt011::RequestJudgement(k, today, "D01")) == (rlt011::Request::Done)) << k.PATNUM.toStdString();
    }
}

void Day::judgeDay()
{
    judgeAutomatically();
    confirmAndReexamine();
}

// Needs a requested judgement for every visit, which enterResults leaves behind. The run covers
// the whole day rather than a list of people, so visits in the database that aren't the walk's
// would upset the counts.
void Day::judgeAutomatically()
{
    // The automatic judgement of the day, as its dialog runs it.
    const judge::RunResult run = judge::RunAutoJudgement({.fromDate = today, .toDate = today}, {});
    DAY_NEED((run.error) == (""));
    DAY_NEED((run.count) == (int(people.size())));
    DAY_NEED((run.judged) == (int(people.size())));
    DAY_NEED(run.notJudged.isEmpty()) << run.notJudged.join(" / ").toStdString();
}

// Runs after the automatic judgement. The confirmation covers all visits, the re-examination just
// the first examinee, so people must not be empty.
void Day::confirmAndReexamine()
{
    // The doctor confirms each visit on the judgement screen.
    for (const VisitDay& k : visits()) {
        const QString package = value("SELECT PKGCOD FROM IMRESVMT WHERE PATNUM = :P",
                                      {{"P", db::Value::fromText(k.PATNUM)}});
        DAY_NEED((jug011::ConfirmVisit(k, package, today, "D01")) == (jug011::Confirm::Done)) << k.PATNUM.toStdString();
    }

    // One re-examination of the blood pressure, a week later.
    const VisitDay first = visits().front();
    // Takes the key of the first visit over into round 2, the round under which R0001 was stored.
    const VisitKey second = reexam::InRound(first, "2");
    // The package lines are written before the visit is reserved. The amounts repeat those of the
    // stored package.
    reexam::AddPackageLines(
        second, year,
        {{.PKGCOD = "R0001", .PKGNME = "혈압재검", .PKGTYP = "1", .PKGAMT = "1000", .CSTAMT = "0", .INSAMT = "1000"}});
    reexam::Reserve({.first = first,
                     .firstORDDAT = first.ORDDAT,
                     .ORDDAT = QDate::currentDate().addDays(7).toString("yyyyMMdd"),
                     .CUSTCD = "W0001",
                     .EXAMYY = year});
}

// Drives the report screen for its list only and then prints with ResultReportPrint directly,
// sending the pages to PDF files instead of a printer. The result holds one entry for each
// document sent, with its examinee, path and page count.
std::vector<PrintedReport> Day::printReports(const QString& workplace)
{
    // The workplace's visits of the day as the result report screen lists them.
    TPRN020F1 screen;
    screen.show();
    child<QDateEdit>(&screen, "dtp_ToDate")->setDate(QDate::currentDate());
    child<QDateEdit>(&screen, "dtp_FromDate")->setDate(QDate::currentDate());
    child<QLineEdit>(&screen, "ed_cst")->setText(workplace);
    child<QLabel>(&screen, "pn_cst")->setText(workplace);
    // Every visit of the workplace, with or without the consent to the use of its data.
    child<QCheckBox>(&screen, "cbx_agrtyp")->setChecked(false);
    // Calls the screen's search slot by name, without going through a button. The dates, workplace
    // and consent box above must be set by then.
    QMetaObject::invokeMethod(&screen, "bbt_SelectClick");
    StringGrid* grid = child<StringGrid>(&screen, "AdvStringGrid1");
    QList<QStringList> rows;
    // Row 0 is the heading. A row without an examinee number is no visit and is left out.
    for (int r = 1; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < resultreport::GridColumns; ++c)
            cells << grid->cells(c, r);
        if (cells[resultreport::ColPatnum].isEmpty())
            continue;
        // Marks the row for printing, as a user would on the screen. The number of marked rows in
        // the result must equal the number of rows handed over.
        cells[resultreport::ColMark] = QStringLiteral("◀");
        rows << cells;
    }

    // Each visit's notice to a PDF of its own.
    resultreport::PrintOptions o;
    o.noticeDate = QDate::currentDate();
    o.printKind = 2;
    o.workplaceCode = workplace;
    resultreport::ResultReportPrint print(o);
    std::vector<PrintedReport> out;
    // Stands in for the printer. It has to report the outcome, because the print run learns from
    // it whether the document got out; a failed PDF is passed on with its error text. The file is
    // named after the examinee number.
    print.setSender([&](const report::Document& doc, const resultreport::VisitValues& v) {
        const QString pdf = QDir(folder_).filePath(v.key.PATNUM + QStringLiteral(".pdf"));
        const report::PdfResult w = report::writePdf(doc, pdf);
        report::OutputResult r;
        r.outcome = w.ok ? report::Outcome::Printed : report::Outcome::Failed;
        r.pages = w.pages;
        r.error = w.error;
        out.push_back({v.key.PATNUM, pdf, w.pages});
        return r;
    });
    print.begin();
    const resultreport::RunResult result = print.print(rows);
    // An empty error text means success. Beyond that, all the rows must be both marked and
    // stamped, so a visit passed over in silence also stops the walk.
    DAY_NEED((result.error) == (""));
    DAY_NEED((result.marked) == (int(rows.size())));
    DAY_NEED((result.stamped) == (int(rows.size())));
    return out;
}

namespace {

card::ReplyFields dayApproval(const QString& number)
{
    card::ReplyFields f;
    f.ANSCOD = "0000";
    f.MEIPCD = "026";
    f.MEIPNO = "0101";
    // Gives 13 characters: the date as yyMMdd, a blank and a fixed time, for example 250301
    // 101010.
    f.CARDAT13 = QDate::currentDate().toString("yyMMdd") + " 101010";
    f.CARDAP = number;
    f.CARDNM = "비씨카드";
    f.GAMGNO = "123456789";
    f.MEIPNM = "비씨";
    f.ANSMSG = "정상승인";
    f.VANSEQ = "000000000077";
    return f;
}

}  // namespace

// Takes the first four desk payers through cash, card, cash with a cancellation, and no payment,
// and returns how many receipts were sent to the output sink. The answerer, sink and terminal are
// installed for the process during the step and taken out at its end.
int Day::takePayments()
{
    int receipts = 0;
    pay::setAnswerer([](const QString&) { return true; });
    receipt::setOutputSink([&receipts](const report::Document&, bool) { ++receipts; });
    // Held here as well as by the card module, so that the reply can still be set after the
    // terminal is installed.
    auto terminal = std::make_shared<card::FakeTerminal>("1234567");
    card::installTerminal(terminal);

    // The payment dialog of a visit, as the desk opens it.
    auto open = [this](const Person& p) {
        // The key is read from the database for each dialog, since a Person knows no examinee
        // number.
        const VisitDay k = visitOf(p.resno);
        QDialog* d = qvs::DialogRegistry::create("IMD015F1", nullptr);
        DAY_NEED((d) != (nullptr));
        // The dialog learns its visit through dynamic properties, which are all set before it is
        // shown. The names must match those the dialog reads, as a misspelt one would just create
        // another property.
        for (const auto& [name, v] : {std::pair{"PATNUM", k.PATNUM}, {"EXMDAT", k.EXMDAT}, {"EXMSBK", k.EXMSBK},
                                      {"EXMTYP", k.EXMTYP}, {"EXMKND", k.EXMKND}, {"EXMSEQ", k.EXMSEQ},
                                      {"PatName", p.name}, {"ResNo", p.resno}})
            d->setProperty(name, v);
        d->setProperty("SelDate", QDate::currentDate());
        d->show();
        return d;
    };
    auto cash = [](QDialog* d) { press(d, "bbt_recsav"); };
    std::vector<const Person*> paying;
    // Keeps pointers into people, so that vector must not change until the payments are done.
    for (const Person& p : people)
        if (p.paysAtDesk)
            paying.push_back(&p);
    // Four payers need at least 19 people, because the fourth stands at index 18 of the first
    // block.
    DAY_NEED((paying.size()) >= (4u));

    // Cash.
    QDialog* d = open(*paying[0]);
    cash(d);
    // The dialog was created without a parent, so it is deleted by hand before the next one opens.
    delete d;

    // A card through the terminal: the card dialog signed and sent.
    terminal->replyWith(card::FormatReply(dayApproval("30012345")));
    d = open(*paying[1]);
    child<QRadioButton>(d, "rg_rcptyp_1")->click();
    bool signedIn = false;
    // Armed before the payment button for the same reason as in receive: the press blocks in the
    // modal card dialog, and the timer works inside it. signedIn shows afterwards that the dialog
    // really appeared.
    QTimer::singleShot(0, [&] {
        auto* c = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!c)
            return;
        signedIn = true;
        child<QLineEdit>(c, "ed_cardtx")->setText("9410123456781234=2712");
        // The signature comes before the sending, in the order a clerk would follow.
        press(c, "bbt_signcl");
        press(c, "bbt_recsav");
        if (c->isVisible())
            c->reject();
    });
    press(d, "bbt_recsav");
    DAY_NEED(signedIn);
    delete d;

    // Cash taken, cancelled at the examinee's wish, and taken again.
    d = open(*paying[2]);
    // The same dialog stays open for all three presses, so the second payment follows the
    // cancellation on the same visit.
    cash(d);
    press(d, "bbt_recdel");
    cash(d);
    delete d;
    // The fourth leaves without paying: the amount stays outstanding.

    card::installTerminal(nullptr);
    // The sink holds a reference to the local counter and must not outlive this function.
    receipt::setOutputSink({});
    pay::setAnswerer({});
    return receipts;
}

// Goes from unclaimed visits to claims, from the claims to one tax invoice, and from the invoice
// to its payment. The totals are carried along in the result so that the payment equals the sum
// claimed.
Invoice Day::billWorkplace(const QString& workplace)
{
    Invoice out;
    // The billing screen: each row of the workplace's unclaimed visits with a
    // workplace share, its claimed amounts stored, then the claim.
    const req010::BillingFilters filters{.ORDDAT = today, .ORDDT2 = today, .CUSTCD = workplace};
    for (const req010::WorkplaceRow& w : req010::loadWorkplaces(filters)) {
        // A row that has a claim number is claimed already, and one without a workplace share
        // leaves nothing to claim.
        if (!w.REQNUM.isEmpty() || w.workplaceAmount == 0)
            continue;
        std::vector<claims::BilledVisit> billed;
        for (const req010::ExamineeRow& e : req010::loadExaminees(filters, w))
            billed.push_back({e.key, QString::number(e.workplaceAmount)});
        // The list of examinees must match the number in the workplace row, as both are loaded
        // with the same filters.
        DAY_NEED((int(billed.size())) == (w.visits));
        // Comes before the claim because the returned sum becomes its requested amount. The sum
        // must equal the row's workplace share.
        const QString sum = claims::storeClaimedAmounts(billed);
        DAY_NEED((sum.toLongLong()) == (w.workplaceAmount));
        // The claim's kind is taken from the last visit billed, so the row must hold at least one.
        const QString number = claims::createWorkplaceClaim(
            {.REQDAT = today, .CUSTCD = w.CUSTCD, .CSTAMT = QString::number(w.workplaceAmount), .REQAMT = sum,
             .REQCNT = QString::number(w.visits), .EXMKND = billed.back().key.EXMKND, .PKGCOD = w.PKGCOD,
             .SAUPNO = w.CUSTCD},
            billed);
        DAY_NEED(!(number.isEmpty()));
        out.claims << number;
        out.claimed += sum.toLongLong();
        out.visits += w.visits;
    }

    // The tax invoice screen: the claims moved down and the invoice issued from them.
    const req050::WorkplaceClaims waiting = req050::loadWorkplaceClaims(today, today, workplace);
    // Exactly the claims just made may be waiting. An older one of the same day and workplace
    // would otherwise slip into the invoice.
    DAY_NEED((waiting.waiting.size()) == (size_t(out.claims.size())));
    // IssueFromClaims gets only dates and the workplace, not the list, so the claims have to be
    // marked before it is called.
    req050::markClaims(waiting.waiting, true);
    RIMREQTMT invoice;
    invoice.IssueFromClaims(today, "2", today, today, workplace, "1048212345");
    // The key of the invoice is known only after issuing and is read back from the record's
    // fields. The receipt below needs it.
    out.TAXDAT = invoice.TAXDAT.text();
    out.TAXNUM = invoice.TAXNUM.text();

    // Its payment received on the ledger.
    const claims::ReceiptResult received = claims::receiveOnInvoice(
        out.TAXDAT, out.TAXNUM,
        {.RECAMT = QString::number(out.claimed), .VATAMT = "0", .REDAMT = "0", .RECDAT = today, .RECTYP = "1"});
    // The full claimed amount is paid in one go, with no tax and no reduction.
    DAY_NEED((received) == (claims::ReceiptResult::Received));
    return out;
}

// Makes claims for the first-round general checkups and then the files for them. The second part
// reads the claims back from the database, so it also covers general claims of the day that
// existed before.
InsurerClaim Day::claimInsurer()
{
    InsurerClaim out;
    using namespace insclaim;
    const Family& general = familyOf(Kind::General);
    // The first tab: the doctor sums of the day's unclaimed general checkups, each
    // doctor row claimed with its visits.
    const Filters f{.orddat = today, .orddt2 = today, .exmseq = "1", .examyy = year};
    for (const DoctorRow& d : loadDoctorSums(general, f)) {
        // A doctor row with a claim number has been claimed already; claiming it again would count
        // its visits twice.
        if (!d.reqnum.isEmpty())
            continue;
        // Loads the visits behind this one sum. They go into the claim together with the row's
        // amount and visit count.
        const Candidates visits = loadCandidates(general, f, d);
        NewClaim claim{.orddat = today, .orddt2 = today, .reqdat = today, .reqtyp = d.instp1,
                       .cstamt = QString::number(d.insamt), .reqcnt = QString::number(d.visits),
                       .withNumber = QString::number(visits.withNumber), .doctor = d.jugdot,
                       .visits = claimVisits(visits)};
        const Outcome o = createClaim(general, claim);
        DAY_NEED(o.ok) << o.message.toStdString();
        out.claims << o.reqnum;
        // The counts and totals come from what createClaim reports, not from the doctor row, so
        // they show what was stored.
        out.visits += o.visits;
        out.total += o.total.toLongLong();
    }

    // The second tab: "생성" of each claim's records, then its files.
    qvs::Config::setValue("DataFolder", folder_);
    // The order is fixed for each claim: build the records, plan the files, write them. A failure
    // at one stage stops the walk with that stage's message.
    for (const ClaimRow& c : loadClaims(general, today, today, {})) {
        const BuildRun built = buildGeneralClaim(
            c, {.businessYear = year, .claimDate = today, .closingDate = today, .corporationCode = "W0001"});
        DAY_NEED(built.ok) << built.message.toStdString();
        const FilePlan plan = planClaimFiles(general, c, year);
        DAY_NEED(plan.ok()) << plan.message.toStdString();
        const FileRun run = writeClaimFiles(general, c, plan);
        DAY_NEED(run.ok) << run.message.toStdString();
        // A plan may hold several files for one claim. The paths are put together from the data
        // folder, InsFiles and the planned name.
        for (const UnitFile& u : plan.files)
            out.files << QDir(folder_).filePath(QStringLiteral("InsFiles/") + u.name);
    }
    return out;
}

// Returns the path of the file that the screen makes for the workplace. The screen is used as a
// clerk would: dates, year and tab first, then the search, the row and the save button.
QString Day::writeTransmission(const QString& workplace)
{
    // The transmission screen's workplace tab over the day, the workplace chosen
    // and its file made.
    TREQ120F1 screen;
    screen.show();
    child<QDateEdit>(&screen, "dtp_FromDate")->setDate(QDate::currentDate());
    child<QDateEdit>(&screen, "dtp_ToDate")->setDate(QDate::currentDate());
    child<QLineEdit>(&screen, "ed_curryy")->setText(year);
    child<QTabWidget>(&screen, "PageControl1")->setCurrentIndex(TREQ120F1::TabWorkplaces);
    press(&screen, "bbt_Select");
    StringGrid* g = screen.grid(TREQ120F1::TabWorkplaces);
    int row = -1;
    // The grid is matched by the workplace's name, so the code is first turned into its stored
    // name. Row 0 is the heading, and the search ends at the first match.
    for (int r = 1; r < g->rowCount() && row < 0; ++r)
        if (g->cells(TREQ120F1::WpCustnm, r).trimmed() ==
            value("SELECT CUSTNM FROM IMCUSTMT WHERE CUSTCD = :C", {{"C", db::Value::fromText(workplace)}}))
            row = r;
    DAY_NEED((row) > (0)) << messages.join(" / ").toStdString();
    if (row < 0)
        return {};
    g->setCurrentCell(row, 1);
    // Setting the current cell in code is no click, so the click handler is called directly to
    // have the row chosen.
    screen.AdvStringGrid1Click();
    press(&screen, "bbt_savins");
    // The screen picks the file name, which is read back from the grid once the file is saved. An
    // empty cell means that none was made, and the caught messages then go into the failure text.
    const QString name = g->cells(TREQ120F1::WpFileName, row);
    DAY_NEED(!(name.isEmpty())) << messages.join(" / ").toStdString();
    return QDir(folder_).filePath(QStringLiteral("XmlFiles/") + today + u'/' + name);
}

namespace {

// Panels show amounts with commas, so 1,234,000 becomes 1234000. A text that isn't a number, an
// empty one included, gives 0.
qint64 dayWon(const QWidget* screen, const char* panel)
{
    return child<QLabel>(screen, QLatin1String(panel))->text().remove(u',').toLongLong();
}

}  // namespace

// Closes receipts, claims and deposits in turn, so the payments, billing and invoice receipts of
// the day should be in place first. It returns the amounts shown before closing and what is still
// open after it.
Closing Day::closeDay()
{
    Closing out;
    TCLO010F1 screen;
    screen.show();  // opens on today's receipts not yet closed
    // Read before the closing, since the same panels are read again afterwards for what is left
    // open.
    out.total = dayWon(&screen, "pn_patam41");
    out.cash = dayWon(&screen, "pn_patam42");
    out.card = dayWon(&screen, "pn_patam43");
    out.unpaid = dayWon(&screen, "pn_patam44");
    for (const int tab : {TCLO010F1::ReceiptsTab, TCLO010F1::ClaimsTab, TCLO010F1::DepositsTab}) {
        child<QTabWidget>(&screen, "PageControl1")->setCurrentIndex(tab);
        // Drops older messages so that the first one afterwards belongs to this press. Messages
        // gathered earlier in the walk are gone from here on.
        messages.clear();
        press(&screen, "bbt_insert");
        // The text shown to the user is the sign of success, so a change of its wording on the
        // screen has to be repeated here. value(0) yields an empty string when no message came,
        // which fails the check instead of reading past the end.
        DAY_NEED((messages.value(0)) == (fmt::Dashed(today) + " 마감 자료가 처리 되었습니다.!!!")) << tab;
    }
    // What the list still shows as open after the closing.
    out.openAfter = dayWon(&screen, "pn_patam42") + dayWon(&screen, "pn_patam43");
    return out;
}

}  // namespace daywalk
