/*
 * Gives specimen numbers to a visit's item rows, takes them back, and turns numbered rows into
 * label texts. Collect builds a counter code and start value, draws a serial, formats it and
 * writes the rows, all inside one transaction. Labels touches no database and expects rows that
 * already carry their number.
 */
#include "screens/reception/Specimens.h"

#include "app/common/Utilities.h"
#include "platform/db/Transaction.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/Counters.h"

namespace spc {

QString CounterCode(const QString& EXMTYP, const QString& date8, const QString& EXMSEQ, bool special)
{
    // Both forms have the same length: form "B", date 20250307, round "2" gives "B202503072", or
    // "BA02503072" for the special series.
    if (special)
        return EXMTYP + QLatin1Char('A') + date8.right(7) + EXMSEQ;
    return EXMTYP + date8 + EXMSEQ;
}

qint64 CounterStart(const QString& EXMTYP, const QString& EXMSEQ, bool special)
{
    // The series outside form "A" share the class digit 4 in SpecimenNumber, so they start at
    // different values to keep their numbers apart.
    if (EXMTYP == QLatin1String("A"))
        return 0;
    if (EXMSEQ == QLatin1String("1"))
        return 3000;
    return special ? 7000 : 5000;
}

QString SpecimenNumber(const QString& date8, const QString& EXMTYP, qint64 serial)
{
    // Form "A" with serial 12 on 20250307 gives "25030710012". Padding never shortens, so a serial
    // above 9999 would make the number too long; Collect checks that first.
    return date8.mid(2, 6) + (EXMTYP == QLatin1String("A") ? QLatin1Char('1') : QLatin1Char('4')) +
           QString::number(serial).rightJustified(4, QLatin1Char('0'));
}

CollectResult Collect(const VisitDay& k, const QString& date8, const QString& stamp, bool special,
                      const QList<ItemRow>& rows)
{
    CollectResult out;
    // One entry per row, skipped ones too, so that both lists can be read by row index.
    for (int i = 0; i < rows.size(); ++i) {
        out.numbers << QString();
        out.stored << false;
    }
    const QString code = CounterCode(k.EXMTYP, date8, k.EXMSEQ, special);
    db::TransactionScope tx;
    QString number, lastType;
    bool first = true;
    std::vector<std::pair<QString, QString>> collected;  // ORDNUM and SPCNO1
    std::vector<int> at;                                  // each one's row
    for (int i = 0; i < rows.size(); ++i) {
        const ItemRow& r = rows[i];
        // A skipped row leaves lastType alone and does not split a run of equal types. Types 01,
        // 01, 02, 01 draw three numbers, so the row order matters.
        if (!r.SPCNO1.trimmed().isEmpty() || !r.marked || r.ORDNUM.trimmed().isEmpty())
            continue;
        // `first` is needed because an empty SPCTYP equals the initial empty lastType and would
        // draw no number.
        if (first || r.SPCTYP != lastType) {
            const qint64 serial = IssueNumber(QStringLiteral("SPN"), code, CounterStart(k.EXMTYP, k.EXMSEQ, special));
            if (serial > MaxSerial) {
                // A fresh result, so its per-row lists are empty: check `ok` before indexing them.
                CollectResult refused;
                refused.ok = false;
                refused.message = QStringLiteral("검체번호가 %1번을 넘어 더 발급할 수 없습니다.\n\n채취된 자료가 없습니다.")
                                      .arg(MaxSerial);
                return refused;  // the scope rolls back the counter and every row
            }
            number = SpecimenNumber(date8, k.EXMTYP, serial);
            first = false;
        }
        lastType = r.SPCTYP;
        out.numbers[i] = number;
        collected.emplace_back(r.ORDNUM, number);
        at.push_back(i);
    }
    // The rows in one statement; a row no longer there changes nothing and stays unstored.
    const QStringList changed = RIMEXAMMT().UpdateSpecimensByOrder(k, collected, QString(), stamp);
    // The match is by text, so ORDNUM is written as a plain whole number without decimals or
    // exponent. A row not found keeps its entry in `numbers`; only `stored` tells that it was not
    // written.
    for (size_t j = 0; j < at.size(); ++j)
        out.stored[at[j]] = changed.contains(
            QString::number(db::Value::whole(collected[j].first.trimmed(), QStringLiteral("ORDNUM")).number, 'f', 0));
    tx.commit();
    return out;
}

QList<bool> CancelCollection(const VisitDay& k, const QList<ItemRow>& rows, const QString& stamp)
{
    QList<bool> done;
    db::TransactionScope tx;
    for (const ItemRow& r : rows) {
        // False covers both a row passed over and one whose update found nothing; neither undoes
        // the other rows.
        bool found = false;
        if (r.marked && !r.SPCNO1.trimmed().isEmpty() && !r.ORDNUM.trimmed().isEmpty()) {
            found = RIMEXAMMT().UpdateSpecimenByOrder(k, r.ORDNUM, QString(), QString(), stamp) > 0;
        }
        done << found;
    }
    tx.commit();
    return done;
}

bool IsMarkerItem(const QString& EXMCOD)
{
    static const QStringList codes{"L22B1091", "L23B1091", "L24B1091", "L25B1091", "L26B1091", "L101090"};
    return codes.contains(EXMCOD.trimmed());
}

QList<Label> Labels(const QList<LabelRow>& rows, const QString& markerIn)
{
    QList<Label> out;
    QString marker = markerIn;
    QString room, spcName, spcCode, tubName, tubCode, prevTube, number;
    bool pending = false;
    Label current;
    auto noBlanks = [](QString s) { return s.remove(QLatin1Char(' ')); };
    for (const LabelRow& r : rows) {
        if (!r.marked || r.SPCNO1.trimmed().isEmpty())
            continue;
        number = r.SPCNO1.trimmed();
        room = r.roomName;
        // Name and code are carried on together, so a code that comes without a name is ignored.
        if (!r.specimenName.isEmpty()) {
            spcName = r.specimenName;
            spcCode = QLatin1Char('(') + r.specimenCode + QLatin1Char(')');
        }
        if (!r.tubeName.isEmpty()) {
            tubName = r.tubeName;
            tubCode = r.tubeCode;
        }
        // A label takes its texts from the row that starts it and is put out at the next change or
        // after the loop. Codes T1, T1, T2, T1 give three labels.
        if (tubCode != prevTube) {
            if (pending) {
                out << current;
                marker.clear();
            }
            current.spcnum = number;
            current.barcod = QLatin1Char('*') + number + QLatin1Char('*');
            current.roomnm = noBlanks(room);
            current.spcnme = noBlanks(spcName + spcCode);
            // Tube "EDTA 3ml", marker "+D" and code "T1" give "EDTA3ml+D(T1)".
            current.tubnme = noBlanks(tubName + marker + QLatin1Char('(') + tubCode + QLatin1Char(')'));
            pending = true;
        }
        prevTube = tubCode;
    }
    if (pending)
        out << current;
    return out;
}

}  // namespace spc
