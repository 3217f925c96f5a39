/*
 * Saves general and cancer finding patterns, gives them codes from counters, imports cancer
 * patterns from a text file and writes both lists to workbooks. A proposal only reads the counter,
 * while a save draws from it inside its own transaction, so the code stored can differ from the
 * one proposed. Both paths first pass CounterFault, which stops a counter holding something other
 * than a number. An import is read and checked completely by ReadCancerImport before
 * ImportCancerPatterns writes any of it. The sheet functions only list cells, which WriteSheet
 * turns into a file.
 */
#include "screens/master/FindingPatterns.h"
#include "screens/master/TIMA080F1.h"
#include "screens/master/TIMA160F1.h"

#include "app/common/Utilities.h"
#include "app/excel/ExcelExport.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "platform/grid/StringGrid.h"
#include "platform/text/Cp949.h"
#include "platform/text/OutsideText.h"
#include "records/master/Counters.h"
#include "records/master/RIMJUDGQT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPAKGMT.h"
#include "records/master/RIMPITEMT.h"

#include <QFile>
#include <xlsxwriter.h>

namespace fpat {

namespace {

const QString fpatPatternCounter = QStringLiteral("JUG");
const QString fpatCancerCounter = QStringLiteral("JC1");

// Builds what a new-code button shows and draws nothing. With a last number of 41 the general
// pattern proposal is 42 and "J0042"; a negative result from CurrentNumber is raised to 0, which
// proposes 1.
Proposal fpatPropose(const QString& group, const QString& key, const std::function<QString(qint64)>& code)
{
    Proposal p;
    p.fault = CounterFault(group, key);
    if (!p.fault.isEmpty())
        return p;
    p.number = std::max<qint64>(CurrentNumber(group, key), 0) + 1;
    p.code = code(p.number);
    return p;
}

// Draws numbers from the counter until `taken` says the code is free. The
// counter row stays locked until the caller's commit, so a second workstation
// draws after this one.
QString fpatDraw(const QString& group, const QString& key, const std::function<QString(qint64)>& code,
                 const std::function<bool(const QString&)>& taken)
{
    // Checked before the first draw; the exception leaves the caller's transaction without its
    // commit.
    const QString fault = CounterFault(group, key);
    if (!fault.isEmpty())
        throw db::DbError(fault);
    // Codes may be stored ahead of the counter: with the counter at 7 and "J0008" present, the
    // first draw is refused and the second returns "J0009". The limit keeps a long run of taken
    // codes from looping without end.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString c = code(IssueNumber(group, key));
        if (!taken(c))
            return c;
    }
    throw db::DbError(QStringLiteral("새 코드를 받지 못했습니다."));
}

// The tab keeps the two parts apart; joined directly, "A" with "BC" and "AB" with "C" would give
// the same key.
QString fpatKey(const QString& group, const QString& code) { return group + u'\t' + code; }

// A field of the import file: commas of a text are written as "///".
QString fpatRestore(QString field) { return field.replace(QStringLiteral("///"), QStringLiteral(",")).trimmed(); }

}  // namespace

QString CounterFault(const QString& group, const QString& key)
{
    RIMOCODMT r;
    // A counter without a row is no fault, as numbering then starts at 1.
    if (r.SelectByKey(group, key) < 0)
        return {};
    const QString last = r.DTLNME.text().trimmed();
    // Starts as true because an empty text skips the conversion and counts as 0. A text like "12a"
    // clears it, and "-3" converts but fails the range test below.
    bool ok = true;
    const qint64 n = last.isEmpty() ? 0 : last.toLongLong(&ok);
    if (ok && n >= 0)
        return {};
    return QStringLiteral("코드 번호(") + group + u'/' + key + QStringLiteral(")가 숫자가 아닙니다: ") + last
           + QStringLiteral("\n새 코드를 만들 수 없습니다.");
}

// ---- general finding patterns

QString PatternCode(qint64 number) { return u'J' + ZeroPad4(QString::number(number)); }

Proposal ProposePatternCode() { return fpatPropose(fpatPatternCounter, QStringLiteral("1"), PatternCode); }

Saved SavePattern(IMJUDGPTRow row, bool newCode)
{
    // The draw, the pattern and its MANCOD link share this transaction, so a failed insert does
    // not leave the pattern half stored.
    db::TransactionScope tx;
    Saved saved;
    if (newCode) {
        // The drawn code replaces whatever row.JUGCOD held, including a proposal shown earlier.
        row.JUGCOD = fpatDraw(fpatPatternCounter, QStringLiteral("1"), PatternCode,
                              [](const QString& c) { return RIMJUDGPT().SelectByKey(c) >= 0; });
        RIMJUDGPT().Insert(row);
        // A code given by the caller but not stored is inserted too, so inserted reports what
        // happened and not what newCode asked for.
        saved.inserted = true;
    } else if (RIMJUDGPT().SelectByKey(row.JUGCOD) < 0) {
        RIMJUDGPT().Insert(row);
        saved.inserted = true;
    } else {
        RIMJUDGPT().Update(row);
    }
    // Adds the link only when it is not there yet. Links to other MANCOD values are left alone, so
    // changing the value adds a link and does not replace the old one.
    if (!row.MANCOD.isEmpty() && RIMJUDGQT().SelectByKey(row.JUGCOD, row.MANCOD) < 0)
        RIMJUDGQT().Insert({.JUGCOD = row.JUGCOD, .MANCOD = row.MANCOD});
    tx.commit();
    saved.code = row.JUGCOD;
    return saved;
}

// Reads all names once, so that the lookups below need no database access. Later changes to the
// tables are not seen by an existing object.
PatternNames::PatternNames(const QString& year)
{
    for (const char* group : {"INJ", "INK", "WOK", "MAN", "DIS", "REL", "TAG"}) {
        RIMOCODMT r;
        const int n = r.ListCodes(QString::fromLatin1(group), {}, QStringLiteral("COD"));
        for (int i = 0; i < n; ++i)
            codes_.insert(fpatKey(r.GRPCOD[i], r.DTLCOD[i]), r.DTLNME[i]);
    }
    RIMPAKGMT p;
    const int n = p.ListByYear(year);
    for (int i = 0; i < n; ++i) {
        // A package code can occur in several rows, and the first match in list order wins. The
        // two maps filter independently, by open end date and by EXMSEQ, so a code can be in both,
        // in one or in neither.
        if (p.ENDDAT[i] == u"99999999" && !packages_.contains(p.PKGCOD[i]))
            packages_.insert(p.PKGCOD[i], p.PKGNME[i]);
        if (p.EXMSEQ[i] == u"1" && !hazards_.contains(p.PKGCOD[i]))
            hazards_.insert(p.PKGCOD[i], p.PKGNME[i]);
    }
}

QString PatternNames::code(const QString& group, const QString& code) const
{
    // An unknown code also gives an empty text, so callers cannot tell it from an empty one.
    return code.isEmpty() ? QString() : codes_.value(fpatKey(group, code));
}

QString PatternNames::package(const QString& code) const { return code.isEmpty() ? QString() : packages_.value(code); }

QString PatternNames::hazard(const QString& code) const { return code.isEmpty() ? QString() : hazards_.value(code); }

QStringList ApplyItems(const QList<BulkTarget>& targets, const QList<BulkItem>& items)
{
    const QString group = QStringLiteral("EXM");
    QStringList texts;
    db::TransactionScope tx;
    // Every target is paired with every item: two targets and three items make up to six rows.
    // Pairs already stored and items without a code are passed over and add no message.
    for (const BulkTarget& t : targets)
        for (const BulkItem& item : items) {
            if (item.code.isEmpty() || RIMPITEMT().SelectByKey(group, t.code, item.code) >= 0)
                continue;
            RIMPITEMT().Insert({.GRPCOD = group, .JUGCOD = t.code, .EXMCOD = item.code});
            texts << t.code + u' ' + t.name + QStringLiteral(" ==> ") + item.code + u' ' + item.name
                         + QStringLiteral(" 자료가 등록되었습니다.");
        }
    tx.commit();
    return texts;
}

// ---- cancer finding patterns

QString CancerCounterKey(const QString& organ)
{
    RIMOCODMT r;
    // The organ's DTLTYP selects the counter, so organs with the same value share one number
    // sequence. No organ, an unknown one or an empty DTLTYP falls back to counter "1".
    if (organ.isEmpty() || r.SelectByKey(QStringLiteral("CAN"), organ) < 0)
        return QStringLiteral("1");
    const QString type = r.DTLTYP.text().trimmed();
    return type.isEmpty() ? QStringLiteral("1") : type;
}

// Only the first character of the organ goes into the code: organ "AB" with number 12 gives
// "A0012".
QString CancerCode(const QString& organ, qint64 number) { return organ.left(1) + ZeroPad4(QString::number(number)); }

Proposal ProposeCancerCode(const QString& organ)
{
    return fpatPropose(fpatCancerCounter, CancerCounterKey(organ),
                       [organ](qint64 n) { return CancerCode(organ, n); });
}

Saved SaveCancerPattern(CancerPattern p, bool newCode)
{
    db::TransactionScope tx;
    Saved saved;
    if (newCode) {
        const QString organ = p.organ;
        // A code counts as taken only within its organ, since patterns are keyed by organ and code
        // together.
        p.code = fpatDraw(
            fpatCancerCounter, CancerCounterKey(organ), [organ](qint64 n) { return CancerCode(organ, n); },
            [organ](const QString& c) { return RIMCJUGPT().SelectByKey(organ, c) >= 0; });
        saved.inserted = true;
    } else {
        saved.inserted = RIMCJUGPT().SelectByKey(p.organ, p.code) < 0;
    }
    if (saved.inserted)
        RIMCJUGPT().Insert({.GRPCOD = p.organ, .JUGCOD = p.code, .JUGNME = p.text, .JUGTYP = p.type, .USETYP = p.use});
    else
        RIMCJUGPT().Update(p.organ, p.code, p.text, p.type, p.use);
    // Neither the insert nor the update above carries the detail text, so it is written
    // separately, after the row is sure to exist.
    WriteCancerText(p.organ, p.code, p.detail);
    tx.commit();
    saved.code = p.code;
    return saved;
}

void WriteCancerText(const QString& organ, const QString& code, const QString& text)
{
    // Opens no transaction of its own; the save and the import call it inside theirs, so the text
    // is committed or undone with the pattern.
    RIMCJUGPT().UpdateText(organ, code, text);
}

ImportFile ReadCancerImport(const QByteArray& bytes)
{
    ImportFile file;
    QStringList lines = outside::decode(bytes).split(u'\n');
    for (QString& l : lines)
        if (l.endsWith(u'\r'))
            l.chop(1);
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    // Empties what was read so far, so that a refused file carries its fault and no lines that
    // could be imported by mistake.
    auto refuse = [&file](int line, const QString& why) {
        file.header.clear();
        file.lines.clear();
        file.fault = QString::number(line) + QStringLiteral("번째 줄: ") + why
                     + QStringLiteral("\n파일을 읽지 않았습니다.");
        return file;
    };
    if (lines.isEmpty())
        return refuse(1, QStringLiteral("자료가 없습니다."));
    for (int k = 0; k < lines.size(); ++k) {
        if (const QString bad = outside::unreadableCharacter(lines[k]); !bad.isEmpty())
            return refuse(k + 1, bad + QStringLiteral(" CSV 텍스트 파일이 아니거나 다른 코드로 저장된 파일입니다."));
        QStringList fields = lines[k].split(u',');
        for (QString& f : fields)
            f = f.trimmed();
        // The heading must have six fields as well. A plain comma inside a text would make a
        // seventh, which is why texts write it as "///"; the split therefore comes before
        // fpatRestore.
        if (fields.size() != 6)
            return refuse(k + 1, QStringLiteral("항목이 6개가 아니고 ") + QString::number(fields.size())
                                     + QStringLiteral("개입니다."));
        if (k == 0) {
            file.header = fields;
            continue;
        }
        if (fields[0].isEmpty())
            return refuse(k + 1, QStringLiteral("그룹코드가 없습니다."));
        if (fields[1].isEmpty())
            return refuse(k + 1, QStringLiteral("판정코드가 없습니다."));
        ImportLine line;
        line.fields = fields;
        line.pattern.organ = fields[0];
        line.pattern.code = fields[1];
        line.pattern.type = fields[2];
        const QString typeName = fpatRestore(fields[3]);
        line.pattern.text = fpatRestore(fields[4]);
        // A line without a pattern text takes its fourth field instead, so the pattern does not
        // end up nameless if that field is filled.
        if (line.pattern.text.isEmpty())
            line.pattern.text = typeName;
        line.pattern.detail = fpatRestore(fields[5]);
        // The file has no field for the use flag, so each line read is set to "Y".
        line.pattern.use = QStringLiteral("Y");
        file.lines << line;
    }
    return file;
}

QStringList CheckedFields(const ImportLine& line)
{
    // value(3) gives an empty text when the field is absent, where indexing would go out of range.
    return {fpatRestore(line.fields.value(3)), line.pattern.text, line.pattern.detail};
}

QStringList ImportCancerPatterns(const QList<ImportLine>& lines)
{
    QStringList texts;
    db::TransactionScope tx;
    const QString total = QString::number(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        const CancerPattern& p = lines[i].pattern;
        // A stored pattern keeps its name, type and use flag; the import replaces only its detail
        // text.
        if (RIMCJUGPT().SelectByKey(p.organ, p.code) < 0)
            RIMCJUGPT().Insert(
                {.GRPCOD = p.organ, .JUGCOD = p.code, .JUGNME = p.text, .JUGTYP = p.type, .USETYP = p.use});
        WriteCancerText(p.organ, p.code, p.detail);
        texts << total + QStringLiteral(" ==> ") + QString::number(i + 1) + QStringLiteral(" : ") + p.code + u' '
                     + p.text + QStringLiteral(" 자료가 처리 되었습니다.");
    }
    tx.commit();
    return texts;
}

// ---- sheets

QList<SheetCell> PatternSheet(const StringGrid& grid)
{
    // Cells are row, column and text, counted from 1. The title stands in row 1, column 4, and
    // grid row 0 lands in sheet row 4.
    QList<SheetCell> cells{{1, 4, QStringLiteral("판정소견정보")}};
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = TIMA080F1::PatNumber; c <= TIMA080F1::PatPrint; ++c)
            cells.append({r + 4, c + 1, grid.cells(c, r)});
        // The three codes go to fixed columns 18 to 20, apart from the run of visible columns.
        cells.append({r + 4, 18, grid.cells(TIMA080F1::PatCode, r)});
        cells.append({r + 4, 19, grid.cells(TIMA080F1::PatPkgcod, r)});
        cells.append({r + 4, 20, grid.cells(TIMA080F1::PatNoxcod, r)});
    }
    return cells;
}

QList<SheetCell> CancerSheet(const StringGrid& grid)
{
    QList<SheetCell> cells{{1, 4, QStringLiteral(" 판정소견정보-암검진")}};
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = TIMA160F1::CanNumber; c <= TIMA160F1::CanText; ++c)
            cells.append({r + 4, c + 1, grid.cells(c, r)});
    return cells;
}

bool WriteSheet(const QString& fileName, const QList<SheetCell>& cells)
{
    // Writes to the temporary name that SaveWorkbook passes in; returning false tells it that the
    // workbook failed.
    return SaveWorkbook(fileName, [&](const QString& temp) {
        lxw_workbook* book = workbook_new(QFile::encodeName(temp).constData());
        if (!book)
            return false;
        lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
        bool ok = sheet != nullptr;
        for (const SheetCell& c : cells) {
            if (!ok)
                break;
            // Empty cells are skipped, and positions below 1 too, because the subtraction below
            // would wrap around in the unsigned row and column types.
            if (c.text.isEmpty() || c.row < 1 || c.col < 1)
                continue;
            // The library counts from 0, so the title cell at row 1, column 4 becomes row 0,
            // column 3, which is D1.
            ok = worksheet_write_string(sheet, lxw_row_t(c.row - 1), lxw_col_t(c.col - 1),
                                        c.text.toUtf8().constData(), nullptr) == LXW_NO_ERROR;
        }
        // Closing also frees the workbook, so it runs even after a failed write. The file itself
        // is written here, so both results must be good.
        const lxw_error closed = workbook_close(book);
        return ok && closed == LXW_NO_ERROR;
    });
}

}  // namespace fpat
