#include "records/master/RQVSITEMT.h"
#include "platform/db/Transaction.h"
#include "records/master/MasterWrites.h"

using db::Audit;
using db::Handling;
using db::Query;
using master::wholeAmount;

const db::Table QVSITEMT{
    "QVSITEMT", "EXAMYY, EXMCOD",
    "EXAMYY T4, EXMCOD T10, EXMNMK T100, EXMNME T100, SLIPCD T10, ROOMCD T10, EXMAMT N, INSAMT N, NATAMT N, "
    "MALELP T20, MALEHP T20, FELELP T20, FELEHP T20, MALELB T20, MALEHB T20, FELELB T20, FELEHB T20, "
    "RSTUNT T20, RSLTYP T1, USETYP T1, ADDTYP T1, REQTYP T1, INSCOD T10, CHATYP T1, FLMTYP T1, DISECD T10, "
    "SPCCOD T10, TUBCOD T10, PRNGRP T10, PRNSEQ T3, EXMTYP T1, EMGTYP T1, RLTCOD T10, INSCD2 T10, "
    "ENTDAT T15, ENTEID T20, EDTDAT T15, EDITID T20, EDITIP T20"};

namespace {

// EXAMYY to EMGTYP, the columns most reads return.
const QStringList kItemColumns = {
    "EXAMYY", "EXMCOD", "EXMNMK", "EXMNME", "SLIPCD", "ROOMCD", "EXMAMT", "INSAMT", "MALELP", "MALEHP", "FELELP",
    "FELEHP", "MALELB", "MALEHB", "FELELB", "FELEHB", "RSTUNT", "RSLTYP", "USETYP", "ADDTYP", "REQTYP", "INSCOD",
    "CHATYP", "FLMTYP", "DISECD", "SPCCOD", "TUBCOD", "PRNGRP", "PRNSEQ", "EXMTYP", "EMGTYP"};

QString columns(const QString& alias = {}, int from = 0)
{
    QStringList out;
    for (int i = from; i < kItemColumns.size(); ++i)
        out << alias + kItemColumns[i];
    return QLatin1Char(' ') + out.join(QStringLiteral(", "));
}

}  // namespace

int QVSITEMTRecord::selectItem(Handling h, const QString& cols, const QString& year, const QString& code,
                               const QString& place)
{
    Query q(h, place);
    q << "SELECT " + cols << "  FROM QVSITEMT";
    q.where({{"EXAMYY", year}, {"EXMCOD", code}});
    return readOne(q);
}

int RQVSITEMT::SelectByKey(const QString& year, const QString& code)
{
    return selectItem(Handling::None, columns({}, 1) + ", NATAMT", year, code, {});
}

int RQVSITEMT::MaxPrintSequence(const QString& year, const QString& code, const QString& printGroup)
{
    Query q(Handling::None);
    q << "SELECT MAX(" + q.d().castInteger("PRNSEQ") + ") AS PRNSEQ"
      << "  FROM QVSITEMT"
      << " WHERE EXAMYY   = :EXAMYY"
      << "   AND EXMCOD   > ' '";
    q.opt(code, "   AND EXMCOD   = :EXMCOD");
    q << "   AND PRNGRP   = :PRNGRP";
    q.bind("EXAMYY", year).bind("PRNGRP", printGroup);
    return readAggregate(q);
}

int RQVSITEMT::ListByNameOrCode(const QString& year, const QString& text, const QString& addType,
                                const QString& place)
{
    Query q(Handling::DODN, place);
    q << "SELECT " + columns() + ", RLTCOD, NATAMT, INSCD2"
      << "  FROM QVSITEMT"
      << " WHERE EXAMYY   > ' '";
    q.opt(year, "   AND EXAMYY   = :EXAMYY");
    q << "   AND EXMCOD   > ' '"
      << "   AND (EXMCOD LIKE :PATTRN OR EXMNMK LIKE :PATTRN OR EXMNME LIKE :PATTRN)"
      << "   AND USETYP   = 'Y'";
    q.bindContains("PATTRN", text);
    q.opt(addType, "   AND ADDTYP   = :ADDTYP");
    q.orderBy("PRNGRP, PRNSEQ");
    return readList(q);
}

int RQVSITEMT::ListWithPrintGroup(const QString& year, const QString& code, const QString& printGroup,
                                  const QString& flagSelector, const QString& useType, const QString& orderSelector)
{
    Query q(Handling::None);
    q << "SELECT " + columns("A.") + ", A.NATAMT, B.DTLNME AS PRNNME"
      << "  FROM QVSITEMT A, IMOCODMT B"
      << " WHERE A.EXAMYY   = :EXAMYY"
      << "   AND A.EXMCOD   > ' '";
    q.bind("EXAMYY", year);
    q.opt(code, "   AND A.EXMCOD   = :EXMCOD");
    q.opt(printGroup, "   AND A.PRNGRP   = :PRNGRP");
    q.opt(useType, "   AND A.USETYP   = :USETYP");
    if (flagSelector == "ADD")
        q << "   AND A.ADDTYP   = 'Y'";
    else if (flagSelector == "REQ")
        q << "   AND A.REQTYP   = 'Y'";
    else if (flagSelector == "EXM")
        q << "   AND A.EXMTYP   = 'Y'";
    q << "   AND B.GRPCOD   = 'EPG'"
      << "   AND B.DTLCOD   = A.PRNGRP";
    q.orderBy(orderSelector,
              {{"NME", "A.EXMNMK, A.EXMCOD, A.PRNGRP, A.PRNSEQ"},
               {"COD", "A.EXMCOD, A.PRNGRP, A.PRNSEQ"},
               {"EMG", "A.EMGTYP DESC, A.PRNGRP, A.PRNSEQ, A.EXMCOD"}},
              "A.PRNGRP, A.PRNSEQ, A.EXMNMK, A.EXMCOD");
    return readList(q);
}

int RQVSITEMT::ListWithRuleCount(const QString& year, const QString& workplace, const QString& code,
                                 const QString& printGroup, const QString& textItems)
{
    Query q(Handling::None);
    q << "SELECT A.EXMCOD, A.EXMNMK, A.EXMNME,"
      << "       (SELECT COUNT(Z.JUGCOD) FROM IMJUDGAT Z"
      << "         WHERE Z.EXAMYY   = A.EXAMYY"
      << "           AND Z.CUSTCD   = :CUSTCD"
      << "           AND Z.EXMKND   > ' '"
      << "           AND Z.EXMSEQ   > ' '"
      << "           AND Z.EXMCOD   = A.EXMCOD"
      << "           AND Z.JUGTYP   > ' ') AS JUGCNT"
      << "  FROM QVSITEMT A"
      << " WHERE A.EXAMYY   = :EXAMYY"
      << "   AND A.EXMCOD   > ' '";
    q.bind("CUSTCD", workplace).bind("EXAMYY", year);
    q.opt(code, "   AND A.EXMCOD   = :EXMCOD");
    q.opt(printGroup, "   AND A.PRNGRP   = :PRNGRP");
    q << (textItems.isEmpty() ? "   AND A.RSLTYP   <> 'T'" : "   AND A.RSLTYP   = 'T'");
    q << "   AND A.FLMTYP   = 'Y'";
    q.orderBy("A.PRNGRP, A.PRNSEQ, A.EXMNMK, A.EXMCOD");
    return readList(q);
}

int RQVSITEMT::ListByYear(const QString& year, const QString& place)
{
    Query q(Handling::DN, place);
    q << "SELECT " + columns() << "  FROM QVSITEMT"
      << " WHERE EXAMYY   = :EXAMYY"
      << "   AND EXMCOD   > ' '";
    q.bind("EXAMYY", year);
    return readList(q);
}

int RQVSITEMT::Insert(const QString& year, const QString& code, const QString& exmnmk, const QString& exmnme,
                      const QString& slipcd, const QString& roomcd, const QString& exmamt, const QString& insamt,
                      const QString& malelp, const QString& malehp, const QString& felelp, const QString& felehp,
                      const QString& malelb, const QString& malehb, const QString& felelb, const QString& felehb,
                      const QString& rstunt, const QString& rsltyp, const QString& usetyp, const QString& addtyp,
                      const QString& reqtyp, const QString& inscod, const QString& chatyp, const QString& flmtyp,
                      const QString& disecd, const QString& spccod, const QString& tubcod, const QString& prngrp,
                      const QString& prnseq, const QString& exmtyp, const QString& emgtyp, const QString& natamt,
                      const QString& place)
{
    Query q(Handling::DN, place);
    q.insert("QVSITEMT",
             {{"EXAMYY", year}, {"EXMCOD", code}, {"EXMNMK", exmnmk}, {"EXMNME", exmnme}, {"SLIPCD", slipcd},
              {"ROOMCD", roomcd}, {"EXMAMT", wholeAmount(exmamt, "EXMAMT")},
              {"INSAMT", wholeAmount(insamt, "INSAMT")}, {"MALELP", malelp}, {"MALEHP", malehp},
              {"FELELP", felelp}, {"FELEHP", felehp}, {"MALELB", malelb}, {"MALEHB", malehb}, {"FELELB", felelb},
              {"FELEHB", felehb}, {"RSTUNT", rstunt}, {"RSLTYP", rsltyp}, {"USETYP", usetyp}, {"ADDTYP", addtyp},
              {"REQTYP", reqtyp}, {"INSCOD", inscod}, {"CHATYP", chatyp}, {"FLMTYP", flmtyp}, {"DISECD", disecd},
              {"SPCCOD", spccod}, {"TUBCOD", tubcod}, {"PRNGRP", prngrp}, {"PRNSEQ", prnseq}, {"EXMTYP", exmtyp},
              {"EMGTYP", emgtyp}, {"NATAMT", wholeAmount(natamt, "NATAMT")}},
             Audit::Entry);
    return write(q);
}

int RQVSITEMT::Update(const QString& year, const QString& code, const QString& exmnmk, const QString& exmnme,
                      const QString& slipcd, const QString& roomcd, const QString& exmamt, const QString& insamt,
                      const QString& malelp, const QString& malehp, const QString& felelp, const QString& felehp,
                      const QString& malelb, const QString& malehb, const QString& felelb, const QString& felehb,
                      const QString& rstunt, const QString& rsltyp, const QString& usetyp, const QString& addtyp,
                      const QString& reqtyp, const QString& inscod, const QString& chatyp, const QString& flmtyp,
                      const QString& disecd, const QString& spccod, const QString& tubcod, const QString& prngrp,
                      const QString& prnseq, const QString& exmtyp, const QString& emgtyp, const QString& natamt)
{
    Query q(Handling::None);
    q.update("QVSITEMT",
             {{"EXMNMK", exmnmk}, {"EXMNME", exmnme}, {"SLIPCD", slipcd}, {"ROOMCD", roomcd},
              {"EXMAMT", wholeAmount(exmamt, "EXMAMT")}, {"INSAMT", wholeAmount(insamt, "INSAMT")},
              {"MALELP", malelp}, {"MALEHP", malehp}, {"FELELP", felelp}, {"FELEHP", felehp}, {"MALELB", malelb},
              {"MALEHB", malehb}, {"FELELB", felelb}, {"FELEHB", felehb}, {"RSTUNT", rstunt}, {"RSLTYP", rsltyp},
              {"USETYP", usetyp}, {"ADDTYP", addtyp}, {"REQTYP", reqtyp}, {"INSCOD", inscod}, {"CHATYP", chatyp},
              {"FLMTYP", flmtyp}, {"DISECD", disecd}, {"SPCCOD", spccod}, {"TUBCOD", tubcod}, {"PRNGRP", prngrp},
              {"PRNSEQ", prnseq}, {"EXMTYP", exmtyp}, {"EMGTYP", emgtyp}, {"NATAMT", wholeAmount(natamt, "NATAMT")}},
             Audit::Edit);
    q.where({{"EXAMYY", year}, {"EXMCOD", code}});
    return write(q);
}

int RQVSITEMT::UpdatePrintSequence(const QString& year, const QString& code, const QString& printSequence)
{
    Query q(Handling::None);
    q.update("QVSITEMT", {{"PRNSEQ", printSequence}}, Audit::None);
    q.where({{"EXAMYY", year}, {"EXMCOD", code}});
    return write(q);
}

int RQVSITEMT::UpdateAmounts(const QString& year, const QString& code, const QString& examAmount,
                             const QString& corporationAmount)
{
    Query q(Handling::None);
    q.update("QVSITEMT",
             {{"EXMAMT", wholeAmount(examAmount, "EXMAMT")}, {"INSAMT", wholeAmount(corporationAmount, "INSAMT")}},
             Audit::None);
    q.where({{"EXAMYY", year}, {"EXMCOD", code}});
    return write(q);
}

int RQVSITEMT::UpdateConversionColumns(const QString& year, const QString& code, const QString& corporationCode,
                                       const QString& menLow, const QString& menHigh, const QString& womenLow,
                                       const QString& womenHigh, const QString& unit, const QString& resultType)
{
    Query q(Handling::None);
    q.update("QVSITEMT",
             {{"INSCOD", corporationCode}, {"MALELP", menLow}, {"MALEHP", menHigh}, {"FELELP", womenLow},
              {"FELEHP", womenHigh}, {"RSTUNT", unit}, {"RSLTYP", resultType}},
             Audit::None);
    q.where({{"EXAMYY", year}, {"EXMCOD", code}});
    return write(q);
}

int RQVSITEMT::Delete(const QString& year, const QString& code, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom("QVSITEMT");
    q.where({{"EXAMYY", year}, {"EXMCOD", code}});
    return write(q);
}

int RQVSITEMT::AppendToPrintGroup(const QString& year, const QString& code)
{
    db::SerialScope lock(QStringLiteral("QVSITEMT"));
    Query m(Handling::None);
    m << "SELECT MAX(" + m.d().castInteger("A.PRNSEQ") + ") AS PRNSEQ"
      << "  FROM QVSITEMT A, QVSITEMT B"
      << " WHERE B.EXAMYY   = :EXAMYY"
      << "   AND B.EXMCOD   = :EXMCOD"
      << "   AND A.EXAMYY   = B.EXAMYY"
      << "   AND A.EXMCOD   > ' '"
      << "   AND A.EXMCOD   <> B.EXMCOD"
      << "   AND A.PRNGRP   = B.PRNGRP";
    m.bind("EXAMYY", year).bind("EXMCOD", code);
    m.open();
    const QString seq =
        QStringLiteral("%1").arg(master::nextAfter(m.result().rows > 0 ? m.result().at(0, 0) : QString()), 3, 10,
                                 QLatin1Char('0'));
    UpdatePrintSequence(year, code, seq);
    lock.commit();
    PRNSEQ.setText(seq);
    return 0;
}

int RQVSITEOT::SelectByKey(const QString& year, const QString& code, const QString& place)
{
    return selectItem(Handling::DODN, columns({}, 1) + ", RLTCOD, INSCD2, NATAMT", year, code, place);
}

int RQVSITEOT::Insert(const QString& year, const QString& code, const QString& exmnmk, const QString& exmnme,
                      const QString& slipcd, const QString& roomcd, const QString& exmamt, const QString& insamt,
                      const QString& malelp, const QString& malehp, const QString& felelp, const QString& felehp,
                      const QString& rstunt, const QString& rsltyp, const QString& usetyp, const QString& addtyp,
                      const QString& reqtyp, const QString& inscod, const QString& chatyp, const QString& flmtyp,
                      const QString& disecd, const QString& spccod, const QString& tubcod, const QString& prngrp,
                      const QString& prnseq, const QString& exmtyp, const QString& malelb, const QString& malehb,
                      const QString& felelb, const QString& felehb, const QString& emgtyp, const QString& rltcod,
                      const QString& inscd2, const QString& natamt, const QString& place)
{
    Query q(Handling::DODN, place);
    q.insert("QVSITEMT",
             {{"EXAMYY", year}, {"EXMCOD", code}, {"EXMNMK", exmnmk}, {"EXMNME", exmnme}, {"SLIPCD", slipcd},
              {"ROOMCD", roomcd}, {"EXMAMT", wholeAmount(exmamt, "EXMAMT")},
              {"INSAMT", wholeAmount(insamt, "INSAMT")}, {"MALELP", malelp}, {"MALEHP", malehp},
              {"FELELP", felelp}, {"FELEHP", felehp}, {"RSTUNT", rstunt}, {"RSLTYP", rsltyp}, {"USETYP", usetyp},
              {"ADDTYP", addtyp}, {"REQTYP", reqtyp}, {"INSCOD", inscod}, {"CHATYP", chatyp}, {"FLMTYP", flmtyp},
              {"DISECD", disecd}, {"SPCCOD", spccod}, {"TUBCOD", tubcod}, {"PRNGRP", prngrp}, {"PRNSEQ", prnseq},
              {"EXMTYP", exmtyp}, {"MALELB", malelb}, {"MALEHB", malehb}, {"FELELB", felelb}, {"FELEHB", felehb},
              {"EMGTYP", emgtyp}, {"RLTCOD", rltcod}, {"INSCD2", inscd2}, {"NATAMT", wholeAmount(natamt, "NATAMT")}},
             Audit::Entry);
    return write(q);
}

int RQVSITEOT::Update(const QString& year, const QString& code, const QString& exmnmk, const QString& exmnme,
                      const QString& slipcd, const QString& roomcd, const QString& exmamt, const QString& insamt,
                      const QString& malelp, const QString& malehp, const QString& felelp, const QString& felehp,
                      const QString& rstunt, const QString& rsltyp, const QString& usetyp, const QString& addtyp,
                      const QString& reqtyp, const QString& inscod, const QString& chatyp, const QString& flmtyp,
                      const QString& disecd, const QString& spccod, const QString& tubcod, const QString& prngrp,
                      const QString& prnseq, const QString& exmtyp, const QString& malelb, const QString& malehb,
                      const QString& felelb, const QString& felehb, const QString& emgtyp, const QString& rltcod,
                      const QString& inscd2, const QString& natamt, const QString& place)
{
    Query q(Handling::DODN, place);
    q.update("QVSITEMT",
             {{"EXMNMK", exmnmk}, {"EXMNME", exmnme}, {"SLIPCD", slipcd}, {"ROOMCD", roomcd},
              {"EXMAMT", wholeAmount(exmamt, "EXMAMT")}, {"INSAMT", wholeAmount(insamt, "INSAMT")},
              {"MALELP", malelp}, {"MALEHP", malehp}, {"FELELP", felelp}, {"FELEHP", felehp}, {"RSTUNT", rstunt},
              {"RSLTYP", rsltyp}, {"USETYP", usetyp}, {"ADDTYP", addtyp}, {"REQTYP", reqtyp}, {"INSCOD", inscod},
              {"CHATYP", chatyp}, {"FLMTYP", flmtyp}, {"DISECD", disecd}, {"SPCCOD", spccod}, {"TUBCOD", tubcod},
              {"PRNGRP", prngrp}, {"PRNSEQ", prnseq}, {"EXMTYP", exmtyp}, {"MALELB", malelb}, {"MALEHB", malehb},
              {"FELELB", felelb}, {"FELEHB", felehb}, {"EMGTYP", emgtyp}, {"RLTCOD", rltcod}, {"INSCD2", inscd2},
              {"NATAMT", wholeAmount(natamt, "NATAMT")}},
             Audit::Edit);
    q.where({{"EXAMYY", year}, {"EXMCOD", code}});
    return write(q);
}
