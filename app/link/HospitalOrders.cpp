/*
 * Registers an examinee and posts laboratory orders through Call, reading the queue before each
 * write so that what is already there is not written twice. None of the steps asks Active(): an
 * inactive link answers with an empty success, which reads here as "not in the queue". A Step with
 * ok true and done false means nothing had to be written.
 */
#include "app/link/HospitalOrders.h"
#include "app/link/HospitalLink.h"
#include "records/master/RIMPATBAT.h"
#include "records/visit/ROSBQUE01.h"

#include <QStringList>

namespace his {

QString SpecimenType(const QString& SPCTYP, const QString& SOUCOD)
{
    if (!SPCTYP.trimmed().isEmpty())
        return SPCTYP.trimmed();
    // The fallback applies only to a blank SPCTYP; a mapped value wins even for these two items.
    return SOUCOD == QLatin1String("L252501") || SOUCOD == QLatin1String("L252761") ? QStringLiteral("2")
                                                                                       : QStringLiteral("1");
}

QString InOut(const QString& EXMTYP)
{
    return EXMTYP == QLatin1String("A") ? QStringLiteral("O") : QStringLiteral("I");
}

QString OrderRecord(const Order& o, const QString& today, const QString& now)
{
    // The position of each entry is its field number: SOUCOD is ninth, and fields 17 to 23 are
    // empty. The "0" is a plain prefix, not padding, so EXMSEQ "1" gives "01" and "12" gives
    // "012".
    const QStringList fields = {o.PATNUM, o.ORDDAT, QString(), QStringLiteral("0") + o.EXMSEQ, o.inOut, o.ORDDAT,
                                o.specimenType, o.ORDNUM, o.SOUCOD, o.SLPCD3, o.ROMCD3, QStringLiteral("A"),
                                o.SPCNO1, o.SPCOD3, today, now, {}, {}, {}, {}, {}, {}, {}};
    return fields.join(QLatin1Char('|'));
}

Step RegisterPatient(const QString& PATNUM, const QString& PATNME, const QString& RESNO)
{
    Step s;
    const Result patient = Call(QString::fromLatin1(kPatientRecord), {PATNUM});
    if (!patient.ok) {
        s.ok = false;
        s.error = patient.ErrorText();
        return s;
    }
    // An empty PATNUM also ends here, as a success with nothing registered.
    if (!Field(patient.value, 1).isEmpty() || PATNUM.isEmpty())
        return s;
    RIMPATBAT p;
    const bool found = p.SelectByKey(PATNUM, {}) > 0;
    // The phone text is TELNO2, "$", TELNO1, in that order.
    ROSBQUE01().Insert({.p1_IDNO = PATNUM, .p1_NAME = PATNME, .p1_JUMIN = RESNO,
                        .p1_JUSO = found ? (p.ADDRS1.text() + QLatin1Char(' ') + p.ADDRS2.text()).trimmed() : QString(),
                        .p1_TELNO = found ? (p.TELNO2.text() + QLatin1Char('$') + p.TELNO1.text()).trimmed() : QString()});
    s.done = true;
    return s;
}

Step ReadOrder(const Order& o)
{
    Step s;
    const Result queued =
        Call(QString::fromLatin1(kOrderRecord), {o.PATNUM, o.ORDDAT, o.ORDDAT, o.specimenType, o.ORDNUM});
    s.value = queued.value;
    if (!queued.ok) {
        s.ok = false;
        s.error = queued.ErrorText();
    }
    return s;
}

Step QueueOrder(const Order& o, const QString& today, const QString& now)
{
    Step s = ReadOrder(o);
    // On both early returns s.value still holds what the queue gave, so the caller can read the
    // existing order from it.
    if (!s.ok || !Field(s.value, 9).isEmpty())
        return s;
    const Result posted = Call(QString::fromLatin1(kPostRecord), {OrderRecord(o, today, now)});
    if (!posted.ok) {
        s.ok = false;
        s.error = posted.ErrorText();
        return s;
    }
    s.done = true;
    return s;
}

}  // namespace his
