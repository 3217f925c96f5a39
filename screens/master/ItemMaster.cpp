#include "screens/master/ItemMaster.h"

#include "platform/db/Transaction.h"
#include "records/master/RIMHCODMT.h"
#include "records/master/RIMOCODET.h"
#include "records/master/RIMPAKGDT.h"

#include <QStringList>

namespace itm {

const QString AlreadyRegistered = QStringLiteral("이미 등록된 검사항목입니다.");

namespace {

const QString itmHospitalGroups[] = {QStringLiteral("SLP"), QStringLiteral("ROM"), QStringLiteral("SPC"),
                                     QStringLiteral("TUB")};

void itmStoreCodeName(const QString& hospital, const QString& group, const QString& code, const QString& name)
{
    if (code.isEmpty())
        return;
    RIMHCODMT r;
    if (r.SelectByKey(hospital, group, code) == -1)
        RIMHCODMT().Insert({.HOSCOD = hospital, .GRPCOD = group, .DTLCOD = code, .DTLNME = name, .USETYP = "Y"});
    else
        RIMHCODMT().Update({.HOSCOD = hospital, .GRPCOD = group, .DTLCOD = code, .DTLNME = name, .USETYP = "Y"});
}

void itmStoreCodeNames(const Mapping& m)
{
    const IMOITEMTRow& r = m.row;
    itmStoreCodeName(r.HOSCOD, itmHospitalGroups[0], r.SLIPCD, m.slipName);
    itmStoreCodeName(r.HOSCOD, itmHospitalGroups[1], r.ROOMCD, m.roomName);
    itmStoreCodeName(r.HOSCOD, itmHospitalGroups[2], r.SPCCOD, m.specimenName);
    itmStoreCodeName(r.HOSCOD, itmHospitalGroups[3], r.TUBCOD, m.tubeName);
}

}  // namespace

QString InsertItem(QVSITEMTRow& row)
{
    // The table lock makes the duplicate test and the insert one step against
    // another workstation saving the same code.
    db::SerialScope lock(QStringLiteral("QVSITEMT"));
    if (RQVSITEMT().SelectByKey(row.EXAMYY, row.EXMCOD) > 0)
        return AlreadyRegistered;
    row.DISECD.clear();
    row.PRNSEQ = QStringLiteral("001");
    RQVSITEMT().Insert(row);
    RQVSITEMT placed;
    placed.AppendToPrintGroup(row.EXAMYY, row.EXMCOD);
    row.PRNSEQ = placed.PRNSEQ;
    lock.commit();
    return {};
}

void UpdateItem(QVSITEMTRow& row)
{
    db::TransactionScope tx;
    RQVSITEMT stored;
    const bool found = stored.SelectByKey(row.EXAMYY, row.EXMCOD) > 0;
    const bool moved = found && stored.PRNGRP.text() != row.PRNGRP;
    if (found) {
        row.DISECD = stored.DISECD;
        row.PRNSEQ = QStringLiteral("%1").arg(stored.PRNSEQ.text().trimmed(), 3, u'0');
    }
    RQVSITEMT().Update(row);
    if (moved) {
        RQVSITEMT placed;
        placed.AppendToPrintGroup(row.EXAMYY, row.EXMCOD);
        row.PRNSEQ = placed.PRNSEQ;
    }
    RIMPAKGDT().Update(row.EXAMYY, {}, {}, row.EXMCOD, row.EXMNMK, row.RSLTYP, row.REQTYP);
    tx.commit();
}

void RenumberPrintGroup(const QString& year, const QStringList& codes)
{
    db::TransactionScope tx;
    for (qsizetype i = 0; i < codes.size(); ++i)
        RQVSITEMT().UpdatePrintSequence(year, codes[i], QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0')));
    tx.commit();
}

QString InsertMapping(const Mapping& m)
{
    db::SerialScope lock(QStringLiteral("IMOITEMT"));
    if (RIMOITEMT().SelectByKey(m.row.HOSCOD, m.row.EXMCOD) > 0)
        return AlreadyRegistered;
    RIMOITEMT().Insert(m.row);
    itmStoreCodeNames(m);
    lock.commit();
    return {};
}

void UpdateMapping(const Mapping& m)
{
    db::TransactionScope tx;
    RIMOITEMT().Update(m.row);
    itmStoreCodeNames(m);
    tx.commit();
}

QString CodeKey(const QString& group, const QString& code)
{
    return group + u'\t' + code;
}

CodeNames HospitalCodeNames(const QString& hospital)
{
    CodeNames names;
    RIMHCODMT r;
    const int n = r.ListByHospital(hospital);
    for (int i = 0; i < n; ++i)
        names.insert(CodeKey(r.GRPCOD[i], r.DTLCOD[i]), r.DTLNME[i]);
    return names;
}

int AddRoomItems(const QString& room, const QList<std::pair<QString, QString>>& codesAndNames)
{
    db::TransactionScope tx;
    int written = 0;
    for (const auto& [code, name] : codesAndNames) {
        if (RIMOCODET().SelectByKey(QStringLiteral("MNT"), room, code) != -1)
            continue;
        RIMOCODET().Insert({.GRPCOD = "MNT", .DTLCOD = room, .DTLCD2 = code, .DTLNME = name, .USETYP = "Y"});
        ++written;
    }
    tx.commit();
    return written;
}

void RemoveRoomItems(const QString& room, const QStringList& codes)
{
    db::TransactionScope tx;
    for (const QString& code : codes)
        RIMOCODET().Delete(QStringLiteral("MNT"), room, code);
    tx.commit();
}

sqlscript::Table ItemScript(const QString& year)
{
    static const char* const columns[] = {
        "EXAMYY", "EXMCOD", "EXMNMK", "EXMNME", "SLIPCD", "ROOMCD", "EXMAMT", "INSAMT", "MALELP", "MALEHP",
        "FELELP", "FELEHP", "MALELB", "MALEHB", "FELELB", "FELEHB", "RSTUNT", "RSLTYP", "USETYP", "ADDTYP",
        "REQTYP", "INSCOD", "CHATYP", "FLMTYP", "DISECD", "SPCCOD", "TUBCOD", "PRNGRP", "PRNSEQ", "EXMTYP",
        "EMGTYP", "RLTCOD"};
    sqlscript::Table t;
    t.name = QStringLiteral("QVSITEMT");
    t.keyColumns = {QStringLiteral("EXAMYY"), QStringLiteral("EXMCOD")};
    t.keyFields = {0, 1};
    t.end = QStringLiteral(";");
    QStringList names;
    for (const char* c : columns)
        names << QLatin1String(c);
    t.columnList = (names + QStringList{"ENTDAT", "ENTEID", "EDTDAT", "EDITID", "EDITIP"}).join(u',');

    RQVSITEMT r;
    const int n = r.ListByNameOrCode(year, {}, {});
    for (int i = 0; i < n; ++i) {
        QStringList values;
        for (const char* c : columns)
            values << r.field(QLatin1String(c))->at(i);
        values << QString() << QString() << QString() << QString() << QString();
        t.rows << values;
    }
    return t;
}

}  // namespace itm
