/*
 * Loads the visit lists behind four tabs as finished cell texts, works out one visit's charge
 * comparison, and writes insurance numbers back. The three visit loaders share a path: query,
 * return empty when no row comes back, bind the columns, then fill the lines in blocks that only
 * read what was bound before. The cells are appended in the order of the column enums in
 * TIMD020F1, with cell 0 left blank for the grid, so the two have to change together. The count
 * loader keeps workplace and package codes beside its cells because the examinee loader needs them
 * to open one count. CompareTotals does no reading of its own; LoadComparison collects its input
 * from the database first.
 */
#include "screens/reception/TIMD020F1Rules.h"
#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "app/kit/OnceEach.h"
#include "app/kit/RowBlocks.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "platform/db/Databases.h"
#include "platform/db/Parallel.h"
#include "platform/db/Transaction.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/clinical/RIMPOLL1T.h"
#include "records/master/RIMCUSTAT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/statistics/RIMTONGMT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"
#include <QDate>
#include <QHash>
#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>
#include <initializer_list>
#include <optional>

namespace imd020 {

namespace {

bool imd020In(const QString& v, std::initializer_list<const char*> set)
{
    for (const char* s : set)
        if (v == QLatin1String(s))
            return true;
    return false;
}

// The paid cell of a visit with no payment, the commonest text of that column to hand out without
// formatting a number.
const QString kImd020Zero = QStringLiteral("0");

// "######-#######" at the end of `out`.
QString& imd020AppendResno(QString& out, const QString& resno)
{
    const QStringView r(resno);
    // left and mid clamp to the text's length, so a short number does not fail: "1234567890123"
    // gives "123456-7890123", "1234" gives "1234-" and an empty one gives "-". Characters after
    // the thirteenth are dropped.
    return out.append(r.left(6)).append(QLatin1Char('-')).append(r.mid(6, 7));
}

QString imd020Resno(const QString& resno)
{
    QString out;
    // Six digits, the dash and seven digits.
    out.reserve(14);
    return imd020AppendResno(out, resno);
}

QString imd020Class(const QString& INSTP1)
{
    // Anything but "1", an empty class included, gets the second text.
    return INSTP1 == QLatin1String("1") ? QStringLiteral("직장") : QStringLiteral("의료");
}

QString imd020Gyn(const QString& PAPTP2)
{
    if (PAPTP2 == QLatin1String("2"))
        return QStringLiteral("임신");
    if (PAPTP2 == QLatin1String("3"))
        return QStringLiteral("생리");
    // Other codes leave the cell blank.
    return {};
}

// The student's grade, class and number after the workplace name.
QString imd020ClassText(const QHash<QString, QString>& grades, const RIMRESVMT& r, int i)
{
    // The grade decides whether there is a text at all: with an unknown CLASS1 the class and
    // number are left out even if they are filled. With grade text "3학년", class "2" and number
    // "15" the result is " 3학년 2반 15번"; the leading blank separates it from the text it is
    // appended to.
    const auto it = grades.constFind(r.CLASS1[i]);
    if (it == grades.constEnd())
        return {};
    return QLatin1Char(' ') + *it + QLatin1Char(' ') + r.CLASS2[i] + QStringLiteral("반 ") + r.CLASS3[i] +
           QStringLiteral("번");
}

// The class columns' texts made before rows are worked out in blocks, which
// only read them.
void imd020MakeClassTexts(const QHash<QString, QString>& grades, RIMRESVMT& r)
{
    // Without grade names the lists do not call imd020ClassText, so these columns are not read at
    // all.
    if (grades.isEmpty())
        return;
    r.CLASS1.list();
    r.CLASS2.list();
    r.CLASS3.list();
}

// Grade code to text from code group CLA. An empty result, also after a failed or negative count,
// switches the class text off in both lists that use it.
QHash<QString, QString> imd020Grades()
{
    QHash<QString, QString> grades;
    RIMOCODMT cla;
    const int n = cla.ListCodes(QStringLiteral("CLA"), {}, QStringLiteral("COD"));
    for (int i = 0; i < n; ++i)
        grades.insert(cla.DTLCOD[i], cla.DTLTXT[i]);
    return grades;
}

// The columns a visit list reads, each bound once.
struct Imd020Columns {
    // These are references into the record's own lists, so the record has to outlive this struct.
    const QStringList &PATNUM, &EXMDAT, &EXMSBK, &EXMTYP, &EXMKND, &EXMSEQ, &ORDDAT, &PATNME, &RESNO, &INSUNO, &INSTP1,
        &CUSTCD, &CUSTYP, &EXAMYY, &PKGNME, &CUSTNM;
    explicit Imd020Columns(const RIMRESVMT& r)
        : PATNUM(r.PATNUM.list()),
          EXMDAT(r.EXMDAT.list()),
          EXMSBK(r.EXMSBK.list()),
          EXMTYP(r.EXMTYP.list()),
          EXMKND(r.EXMKND.list()),
          EXMSEQ(r.EXMSEQ.list()),
          ORDDAT(r.ORDDAT.list()),
          PATNME(r.PATNME.list()),
          RESNO(r.RESNO.list()),
          INSUNO(r.INSUNO.list()),
          INSTP1(r.INSTP1.list()),
          CUSTCD(r.CUSTCD.list()),
          CUSTYP(r.CUSTYP.list()),
          EXAMYY(r.EXAMYY.list()),
          PKGNME(r.PKGNME.list()),
          CUSTNM(r.CUSTNM.list())
    {
    }
};

// The part of a line that the three visit lists have in common. QStringList::value gives an empty
// text for an index past the end, so a column without a value for the row leaves its member blank.
// The specimen number, the duplicate mark and the cells are left to the caller.
VisitLine imd020Line(const Imd020Columns& c, int i)
{
    VisitLine l;
    l.key = {c.PATNUM.value(i), c.EXMDAT.value(i), c.EXMSBK.value(i), c.EXMTYP.value(i),
             c.EXMKND.value(i), c.EXMSEQ.value(i), c.ORDDAT.value(i)};
    l.PATNME = c.PATNME.value(i);
    l.RESNO = c.RESNO.value(i);
    l.INSUNO = c.INSUNO.value(i);
    l.INSTP1 = c.INSTP1.value(i);
    l.CUSTCD = c.CUSTCD.value(i);
    l.CUSTYP = c.CUSTYP.value(i);
    l.EXAMYY = c.EXAMYY.value(i);
    return l;
}

// A code's name from its group's names, once per distinct code.
kit::OnceEach<QString> imd020Names(const QHash<QString, QString>& names)
{
    // A block's own copy of each name (kit::OwnText).
    return kit::OnceEach<QString>([&names](const QString& code) { return kit::OwnText(names.value(code)); });
}

// The paid sums of a period's visits, found by examinee number and then the
// rest of the key.
class Imd020Paid {
public:
    // One statement reads the whole period, and cash and card are added per row here. Asking per
    // listed visit would cost a query a row.
    explicit Imd020Paid(const ListFilter& f)
    {
        RIMRECEMT sums;
        const int m = sums.SumPaidReceiptsOfPeriod(f.from, f.to);
        for (int i = 0; i < m; ++i)
            byPatnum_[sums.PATNUM[i]].push_back(
                {VisitKey::at(sums, i), fmt::Whole(sums.CASAMT[i]) + fmt::Whole(sums.CARAMT[i])});
    }
    // Zero when the visit has no paid receipt. A matching entry is taken as it is and not added
    // up, since the rows already are sums. The map is not changed after construction, so the
    // blocks of LoadStatusList can share one object.
    qint64 of(const VisitKey& k) const
    {
        if (byPatnum_.empty())
            return 0;
        const auto it = byPatnum_.find(k.PATNUM);
        if (it == byPatnum_.end())
            return 0;
        qint64 sum = 0;
        for (const auto& [key, paid] : it->second)
            if (key == k)
                sum = paid;
        return sum;
    }

private:
    // A plain hash of the number: the look-up runs once a row.
    struct Hash {
        size_t operator()(const QString& s) const noexcept
        {
            // Mixes in one UTF-16 unit after the other; the unsigned multiplication wraps around
            // by definition. The value serves this map alone and is not stored anywhere, so the
            // formula can change freely.
            size_t h = 14695981039346656037ull;
            for (const QChar c : s)
                h = (h ^ c.unicode()) * 1099511628211ull;
            return h;
        }
    };
    std::unordered_map<QString, std::vector<std::pair<VisitKey, qint64>>, Hash> byPatnum_;
};

// The first tab (false) or the third (true, the whole day, pregnant or not).
int imd020ListReception(RIMRESVMT& r, const ListFilter& f, bool wholeDay)
{
    // Half day, time and pregnancy are blanked for the third tab, so choices left on the screen do
    // not narrow it. Status, workplace and class apply to both tabs.
    return r.ListForReception(wholeDay ? RIMRESVMT::ReceptionColumns::ClassTab : RIMRESVMT::ReceptionColumns::StatusTab,
                              f.from, f.to, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.STATUS, f.CUSTCD, f.INSTP1,
                              wholeDay ? QString() : f.halfDay, wholeDay ? QString() : f.ORDTIM,
                              wholeDay ? QString() : f.PAPTP2, f.sortKey, f.sortDirection);
}

// Status, insurance class and time of day are not carried over, so the counts do not depend on
// them.
TongFilter imd020Tong(const ListFilter& f)
{
    TongFilter t;
    t.ORDDAT = f.from;
    t.ORDDT2 = f.to;
    t.EXMSBK = f.EXMSBK;
    t.EXMTYP = f.EXMTYP;
    t.EXMKND = f.EXMKND;
    t.EXMSEQ = f.EXMSEQ;
    t.CUSTCD = f.CUSTCD;
    return t;
}

// A date written "YYYYMMDD" (blanks around allowed) as that number; 0 for any other text.
int imd020Ymd(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() != 8)
        return 0;
    // 20240315 splits into 2024, 3 and 15. QDate::isValid also turns away days that do not exist,
    // such as 20230229. Zero can stand for "no date" because its month and day would be 0.
    bool ok = false;
    const int ymd = t.toInt(&ok);
    return ok && QDate::isValid(ymd / 10000, ymd / 100 % 100, ymd % 100) ? ymd : 0;
}

void imd020TwoDigits(QString& out, int n)
{
    // Pads to two places: 7 gives "07", 12 gives "12".
    out += QChar(u'0' + n / 10 % 10);
    out += QChar(u'0' + n % 10);
}

}  // namespace

QString ServiceYears(const QString& IPSADT, const QString& ORDDAT)
{
    // Whole years and months from the hire date to the examination, as
    // ElapsedYearsMonths counts them, worked out on the digits: a year's list asks
    // once a row.
    const int hired = imd020Ymd(IPSADT), examined = hired ? imd020Ymd(ORDDAT) : 0;
    // Numbers of the form YYYYMMDD sort like the dates they stand for, so a plain comparison finds
    // a hire date after the examination. Equal dates pass. The examination date is not even parsed
    // when the hire date is missing.
    if (!hired || !examined || hired > examined)
        return {};
    const auto [years, months] = YearsMonthsBetween(hired, examined);
    QString out;
    out.reserve(8);
    imd020TwoDigits(out, years);
    out += QStringLiteral("년 ");
    imd020TwoDigits(out, months);
    out += u'월';
    return out;
}

// Part 0 reads the visits and part 1 the paid sums; afterwards the two are joined by visit key,
// row by row, while the cells are made.
std::vector<VisitLine> LoadStatusList(const ListFilter& f)
{
    std::vector<VisitLine> lines;
    RIMRESVMT r;
    // The paid sums are read beside the visits, on a connection of their own where
    // the session allows one (not inside a transaction).
    std::optional<Imd020Paid> paidSums;
    // Stays negative until the visit query has reported its count, so a list that was not read
    // counts as empty below.
    int n = -1;
    const int parts = db::parallelReaders(db::routeDatabase(db::Handling::DN, {}), 2);
    // The parts share no variable: one writes n and r, the other paidSums. Both are captured by
    // reference and read right after this call, so the code relies on all parts having ended when
    // it returns.
    db::runInParallel(parts, [&](int part) {
        if (part == 0)
            n = imd020ListReception(r, f, false);
        else
            paidSums.emplace(f);
    });
    if (n <= 0)
        return lines;
    // With a single part the sums have not been read yet. Doing it after the test for an empty
    // list saves the second query when there is nothing to show.
    if (!paidSums)
        paidSums.emplace(f);
    const Imd020Paid& paid = *paidSums;
    r.makeTextsAtOnce();
    const QHash<QString, QString> stuNames = kit::CodeNames(QStringLiteral("STU"));
    const kit::VisitNames names = kit::VisitCodeNames();
    const QHash<QString, QString> grades = imd020Grades();
    // Everything the blocks look at is bound here, before they start; r must not be queried again
    // while these references are in use.
    const Imd020Columns c(r);
    const QStringList &STATUS = r.STATUS.list(), &EMPNUM = r.EMPNUM.list(), &PAPTP2 = r.PAPTP2.list(),
                      &DEPTNM = r.DEPTNM.list(), &PKGAMT = r.PKGAMT.list(), &CSTAMT = r.CSTAMT.list(),
                      &INSAMT = r.INSAMT.list(), &PADAMT = r.PADAMT.list(), &CADAMT = r.CADAMT.list(),
                      &URQDAT = r.URQDAT.list(), &CRQDAT = r.CRQDAT.list(), &JUGDAT = r.JUGDAT.list(),
                      &MAGDAT = r.MAGDAT.list(), &IPSADT = r.IPSADT.list();
    imd020MakeClassTexts(grades, r);
    // The rows in blocks at once, each block with its own worked-out texts.
    lines.resize(size_t(n));
    // The lines already have their final number, so a block assigns its own elements and none of
    // them moves. Appending from several blocks at once would not work.
    kit::ForRowBlocks(n, [&](int first, int last) {
        auto stu = imd020Names(stuNames), typ = imd020Names(names.typ), knd = imd020Names(names.knd),
             seq = imd020Names(names.seq);
        auto date = kit::OnceEach<QString>([](const QString& t) { return fmt::Dashed(t); });
        auto dateOrEmpty = kit::OnceEach<QString>([](const QString& t) { return fmt::Dashed(t, fmt::NotYmd::Empty); });
        auto amount = kit::OnceEach<qint64>(fmt::Whole);
        auto money = kit::OnceEach<QString>([](const QString& t) { return fmt::Money(t); });
        auto unpaidText = kit::OnceEach<QString, qint64>([](qint64 amount) { return fmt::Money(amount); });
        for (int i = first; i < last; ++i) {
            VisitLine& l = lines[size_t(i)];
            l = imd020Line(c, i);
            const qint64 cashCard = paid.of(l.key);
            // Package and added amount, less the workplace's and the insurer's shares, less what
            // was paid: 100000 + 20000 - 50000 - 30000 - 15000 leaves 25000. CADAMT has a cell but
            // no part in this sum. The result goes negative when more was paid than owed.
            const qint64 unpaid = amount(PKGAMT.value(i)) + amount(PADAMT.value(i)) - amount(CSTAMT.value(i)) -
                                  amount(INSAMT.value(i)) - cashCard;
            auto [sex, age] = SexAgeOnVisitDay(l.RESNO, l.key.ORDDAT);
            QStringList& cells = l.cells;
            cells.reserve(30);
            // Thirty cells, StNumber to StYears. The paid cell is written as plain digits while
            // the unpaid one goes through fmt::Money. sex and age are moved from here and hold
            // nothing useful afterwards. A workplace name gets the class text only when grade
            // names exist.
            cells << QString() << date(l.key.ORDDAT) << l.key.PATNUM << l.PATNME << imd020Resno(l.RESNO) << std::move(sex)
                  << std::move(age) << l.INSUNO << imd020Class(l.INSTP1) << stu(STATUS.value(i)) << EMPNUM.value(i)
                  << typ(l.key.EXMTYP) << knd(l.key.EXMKND) << seq(l.key.EXMSEQ) << imd020Gyn(PAPTP2.value(i))
                  << c.PKGNME.value(i)
                  << (grades.isEmpty() ? c.CUSTNM.value(i) : c.CUSTNM.value(i) + imd020ClassText(grades, r, i))
                  << DEPTNM.value(i) << (cashCard == 0 ? kImd020Zero : QString::number(cashCard)) << unpaidText(unpaid)
                  << money(PKGAMT.value(i)) << money(CSTAMT.value(i)) << money(INSAMT.value(i)) << money(PADAMT.value(i))
                  << money(CADAMT.value(i)) << dateOrEmpty(URQDAT.value(i)) << dateOrEmpty(CRQDAT.value(i))
                  << dateOrEmpty(JUGDAT.value(i)) << dateOrEmpty(MAGDAT.value(i))
                  << ServiceYears(IPSADT.value(i), l.key.ORDDAT);
        }
    });
    return lines;
}

// The query takes no sort key, class or pregnancy filter from f; its own row order decides which
// numbers stand next to each other.
std::vector<VisitLine> LoadSpecimenList(const ListFilter& f)
{
    std::vector<VisitLine> lines;
    RIMRESVMT r;
    const int n = r.ListWithSpecimenNumbers(f.from, f.to, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.STATUS, f.CUSTCD,
                                            f.halfDay, f.ORDTIM);
    if (n <= 0)
        return lines;
    r.makeTextsAtOnce();
    const kit::VisitNames names = kit::VisitCodeNames();
    const Imd020Columns c(r);
    const QStringList& SPCNO1 = r.SPCNO1.list();
    // The rows in blocks at once, each block with its own worked-out texts.
    lines.resize(size_t(n));
    kit::ForRowBlocks(n, [&](int first, int last) {
        auto sbk = imd020Names(names.sbk), typ = imd020Names(names.typ), knd = imd020Names(names.knd),
             seq = imd020Names(names.seq);
        auto date = kit::OnceEach<QString>([](const QString& t) { return fmt::Dashed(t); });
        const QString repeated = QStringLiteral("검체번호중복");
        for (int i = first; i < last; ++i) {
            VisitLine& l = lines[size_t(i)];
            l = imd020Line(c, i);
            l.SPCNO1 = SPCNO1.value(i);
            // Looks at the column and not at the line before, because that line may belong to
            // another block and not be filled yet. Only neighbours are compared: of the numbers
            // 100, 100, 100, 101 the second and third rows are marked. The first row has no
            // neighbour and stays unmarked.
            l.duplicate = i > 0 && l.SPCNO1 == SPCNO1.value(i - 1);
            auto [sex, age] = SexAgeOnVisitDay(l.RESNO, l.key.ORDDAT);
            QStringList& cells = l.cells;
            // Fourteen cells up to SpSeq; the columns from SpecimenShown on are not filled here.
            cells.reserve(14);
            cells << QString() << date(l.key.ORDDAT) << l.key.PATNUM << l.PATNME << std::move(sex) << std::move(age)
                  << l.SPCNO1 << c.PKGNME.value(i) << c.CUSTNM.value(i) << (l.duplicate ? repeated : QString())
                  << sbk(l.key.EXMSBK) << typ(l.key.EXMTYP) << knd(l.key.EXMKND) << seq(l.key.EXMSEQ);
        }
    });
    return lines;
}

std::vector<VisitLine> LoadInsuranceList(const ListFilter& f)
{
    std::vector<VisitLine> lines;
    RIMRESVMT r;
    // True asks for the class tab's columns and drops the time-of-day and pregnancy filters.
    const int n = imd020ListReception(r, f, true);
    if (n <= 0)
        return lines;
    r.makeTextsAtOnce();
    const QHash<QString, QString> stuNames = kit::CodeNames(QStringLiteral("STU"));
    const kit::VisitNames names = kit::VisitCodeNames();
    const QHash<QString, QString> grades = imd020Grades();
    const Imd020Columns c(r);
    const QStringList &STATUS = r.STATUS.list(), &CRQDAT = r.CRQDAT.list(), &URQDAT = r.URQDAT.list();
    imd020MakeClassTexts(grades, r);
    // The rows in blocks at once, each block with its own worked-out texts.
    lines.resize(size_t(n));
    kit::ForRowBlocks(n, [&](int first, int last) {
        auto stu = imd020Names(stuNames), sbk = imd020Names(names.sbk), typ = imd020Names(names.typ),
             knd = imd020Names(names.knd), seq = imd020Names(names.seq);
        auto date = kit::OnceEach<QString>([](const QString& t) { return fmt::Dashed(t); });
        auto dateOrEmpty = kit::OnceEach<QString>([](const QString& t) { return fmt::Dashed(t, fmt::NotYmd::Empty); });
        for (int i = first; i < last; ++i) {
            VisitLine& l = lines[size_t(i)];
            l = imd020Line(c, i);
            auto [sex, age] = SexAgeOnVisitDay(l.RESNO, l.key.ORDDAT);
            QString workplace = c.CUSTNM.value(i);
            // Room for the blank and the fourteen characters of the resident number, so the append
            // below need not allocate again.
            workplace.reserve(workplace.size() + 15);
            imd020AppendResno(workplace.append(QLatin1Char(' ')), l.RESNO);
            // Goes after the resident number here, while the status list puts it directly behind
            // the workplace name.
            if (!grades.isEmpty())
                workplace += imd020ClassText(grades, r, i);
            QStringList& cells = l.cells;
            cells.reserve(17);
            // Seventeen cells in the order of InsuranceColumn. CRQDAT stands before URQDAT, the
            // other way round than in the status list.
            cells << QString() << date(l.key.ORDDAT) << l.key.PATNUM << l.PATNME << std::move(sex) << std::move(age)
                  << l.INSUNO << imd020Class(l.INSTP1) << c.PKGNME.value(i) << std::move(workplace)
                  << dateOrEmpty(CRQDAT.value(i)) << dateOrEmpty(URQDAT.value(i)) << stu(STATUS.value(i))
                  << sbk(l.key.EXMSBK) << typ(l.key.EXMTYP) << knd(l.key.EXMKND) << seq(l.key.EXMSEQ);
        }
    });
    return lines;
}

std::vector<CountLine> LoadPackageCounts(const ListFilter& f)
{
    std::vector<CountLine> lines;
    RIMTONGMT t;
    const int n = t.SelectPackageCountsByWorkplace(imd020Tong(f), {}, f.sortKey, f.sortDirection);
    // PATNUM carries the head count in this result and not an examinee number, hence the money
    // format. The two codes are not shown; they identify the line when its examinees are asked
    // for. A negative count skips the loop and gives an empty list.
    for (int i = 0; i < n; ++i)
        lines.push_back({t.CUSTCD[i],
                         t.PKGCOD[i],
                         {QString(), fmt::Dashed(t.ORDDAT[i]), t.CUSTNM[i], t.PKGNME[i], fmt::Money(t.PATNUM[i])}});
    return lines;
}

std::vector<QStringList> LoadPackageExaminees(const ListFilter& f, const QString& CUSTCD, const QString& PKGCOD)
{
    std::vector<QStringList> rows;
    TongFilter t = imd020Tong(f);
    // The workplace of the chosen count replaces the one in the filter, which may be blank or
    // stand for a wider list.
    t.CUSTCD = CUSTCD;
    RIMTONGMT r;
    const int n = r.SelectExamineesOfPackage(t, QStringLiteral("A"), PKGCOD, f.sortKey, f.sortDirection);
    // A negative count converted to size_t would ask for an enormous reserve and throw.
    rows.reserve(std::max(n, 0));
    for (int i = 0; i < n; ++i) {
        auto [sex, age] = SexAgeOnVisitDay(r.RESNO[i], r.ORDDAT[i]);
        rows.push_back({QString(), fmt::Dashed(r.ORDDAT[i]), r.PATNUM[i], r.PATNME[i], sex, age, r.DEPTNM[i]});
    }
    return rows;
}

ComparisonTotals CompareTotals(const std::vector<desk::BillingLine>& groups, const QString& round, bool workplacePays,
                               double discountRate, qint64 CADAMT)
{
    ComparisonTotals t;
    // Returns before the added amount is looked at, so a visit without charges does not show
    // CADAMT by itself.
    if (groups.empty())
        return t;
    const desk::ChargeShares s = desk::SplitChargesOralAsOrdinary(groups, round, discountRate, workplacePays);
    t.workplace = s.workplace;
    t.insurance = s.insurance;
    // With a split of 40000 for the workplace and 60000 for the insurer and a CADAMT of 5000,
    // round "1" gives 45000 and 60000; any other round keeps 40000 and 60000.
    if (round == QLatin1String("1"))
        t.workplace += CADAMT;
    return t;
}

// Gathers the discount rate, the yearly added amount, the item lines and the charge sums of one
// visit. A missing master row is no error: its value stays 0 and the comparison goes on.
Comparison LoadComparison(const VisitDay& day, const QString& CUSTCD, const QString& CUSTYP, const QString& EXAMYY)
{
    Comparison out;
    double rate = 0;
    {
        RIMCUSTMT c;
        if (c.SelectByKey(CUSTCD, QStringLiteral("1")) > 0)
            rate = c.DISRAT.text().trimmed().toDouble();
    }
    qint64 added = 0;
    {
        RIMCUSTAT a;
        // The added amount is kept per examination year, workplace and examination kind.
        if (a.SelectByKey(EXAMYY, CUSTCD, day.EXMKND) > 0)
            added = fmt::Whole(a.CADAMT);
    }
    const bool workplacePays = CUSTYP == QLatin1String("Y");
    RIMEXAMMT items;
    const int n = items.ListVisitItemsWithPayer(day);
    for (int i = 0; i < n; ++i) {
        const QString kind = items.KNDTYP[i];
        // Decides which of the two amount cells is filled. Kinds 01, 09, 10 and those starting
        // with 9 show EXMAMT in the workplace cell whoever pays; for example "91" goes there,
        // while "02" shows INSAMT in the insurer cell unless workplacePays is set.
        const bool listPrice = workplacePays || imd020In(kind, {"01", "09", "10"}) || kind.startsWith(QLatin1Char('9'));
        out.items.push_back({.EXMNME = items.EXMNME[i],
                             .workplaceAmount = listPrice ? fmt::Money(items.EXMAMT[i]) : QString(),
                             .insuranceAmount = listPrice ? QString() : fmt::Money(items.INSAMT[i]),
                             .ORDNUM = items.ORDNUM[i],
                             .USETYP = items.USETYP[i]});
    }
    // The totals are split from charge sums per package and not added up from the item lines
    // above, so the shown items need not add up to them.
    RIMEXAMMT sums;
    const int m = sums.SumChargesByPackage(day);
    std::vector<desk::BillingLine> groups;
    for (int i = 0; i < m; ++i)
        groups.push_back({sums.EXMCOD[i], fmt::Whole(sums.EXMAMT[i]), fmt::Whole(sums.INSAMT[i])});
    out.totals = CompareTotals(groups, day.EXMSEQ, workplacePays, rate, added);
    return out;
}

QList<excel::SheetCell> QuestionnaireSheet(const VisitLine& line)
{
    QList<excel::SheetCell> cells{{1, 2, line.key.PATNUM + QLatin1Char(' ') + line.PATNME + QStringLiteral(" 특수문진현황")}};
    const QStringList headings = {"문진코드", "문진내용", "없음", "조금(가끔)", "중간", "심함(자주)", "매우심함(항상)"};
    // Sheet rows and columns count from 1, the list from 0.
    for (int c = 0; c < headings.size(); ++c)
        cells.append({3, c + 1, headings[c]});
    RIMPOLL1T answers;
    const int n = answers.ListAnswers(line.key, {});
    // Answer 0 lands in row 4, directly below the headings. Without answers the sheet still has
    // its title and headings.
    for (int k = 0; k < n; ++k) {
        cells.append({4 + k, 1, answers.QUECOD[k]});
        cells.append({4 + k, 2, answers.QUENME[k]});
    }
    return cells;
}

// The examinee is found by resident number and the visit by its key, independently of each other,
// so one can be saved without the other and the result is still true.
bool SaveInsurance(const VisitKey& key, const QString& RESNO, const QString& INSUNO, const QString& INSTP1)
{
    db::TransactionScope tx;
    bool any = false;
    if (RIMPATBAT().SelectByKey(RESNO, QStringLiteral("1")) > 0) {
        RIMPATBAT().UpdateInsuranceAndHireDate(RESNO, INSUNO, {});
        any = true;
    }
    if (RIMRESVMT().SelectByKey(key) > 0) {
        RIMRESVMT().UpdateInsurance(key, INSUNO, INSTP1);
        any = true;
    }
    // Reached only after both updates went through; an exception before it leaves the transaction
    // uncommitted. With neither row found there is nothing in it to keep.
    tx.commit();
    return any;
}

// Opens no transaction of its own, so the updates belong together only if the caller has one open.
int CopyInsuranceNumbers(std::vector<VisitLine>& lines, const std::function<void(int)>& done)
{
    int changed = 0;
    for (int i = 0; i < int(lines.size()); ++i) {
        VisitLine& l = lines[i];
        RIMPATBAT p;
        // Skips examinees that are not stored or have a blank number, so a number already on the
        // visit is not replaced by nothing.
        if (p.SelectByKey(l.RESNO, QStringLiteral("1")) <= 0 || p.INSUNO.text().trimmed().isEmpty())
            continue;
        RIMRESVMT().UpdateInsurance(l.key, p.INSUNO, l.INSTP1);
        // Brings the line's member up to date but not its cells; the caller can refresh the shown
        // text through done. A line whose number was already the same is written and counted as
        // well.
        l.INSUNO = p.INSUNO;
        ++changed;
        // An empty std::function throws when called, and the callback is optional.
        if (done)
            done(i);
    }
    return changed;
}

}  // namespace imd020
