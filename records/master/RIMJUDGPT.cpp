#include "records/master/RIMJUDGPT.h"

using db::Audit;
using db::Handling;
using db::Query;

const db::Table IMJUDGPT{
    "IMJUDGPT", "JUGCOD",
    "JUGCOD T10, JUGNME T200, JUGTXT T2000, PKGCOD T10, WOKCOD T10, MANCOD T10, DISCOD T10, RELCOD T10, "
    "NOXCOD T10, INSCD1 T10, INSCD2 T10, TAGCOD T10, RSLTYP T1, JUGTYP T10, SELTYP T1, USETYP T1, PRNTYP T1, "
    "JUGCD2 T10, ENTDAT T15, ENTEID T20, EDTDAT T15, EDITID T20, EDITIP T20"};

namespace {
const char* kAll = " JUGCOD, JUGNME, JUGTXT, PKGCOD, WOKCOD, MANCOD, DISCOD, RELCOD, NOXCOD, INSCD1, INSCD2,"
                   " TAGCOD, RSLTYP, JUGTYP, SELTYP, USETYP, PRNTYP, JUGCD2";
// Every column but RSLTYP (the single-row read).
const char* kNoResultType = " JUGCOD, JUGNME, JUGTXT, PKGCOD, WOKCOD, MANCOD, DISCOD, RELCOD, NOXCOD, INSCD1,"
                            " INSCD2, TAGCOD, JUGTYP, SELTYP, USETYP, PRNTYP, JUGCD2";
}  // namespace

int RIMJUDGPT::SelectByKey(const QString& jugcod)
{
    Query q(Handling::None);
    q << "SELECT " << kNoResultType << "  FROM IMJUDGPT";
    q.where({{"JUGCOD", jugcod}});
    return readOne(q);
}

int RIMJUDGPT::List(const QString& jugcod, const QString& pkgcod, const QString& relcod, const QString& tagcod,
                    const QString& usetyp)
{
    Query q(Handling::None);
    q << "SELECT " << kAll << "  FROM IMJUDGPT"
      << " WHERE JUGCOD   > ' '";
    q.opt(jugcod, "   AND JUGCOD   = :JUGCOD");
    q.opt(pkgcod, "   AND PKGCOD   = :PKGCOD");
    q.opt(relcod, "   AND RELCOD   = :RELCOD");
    q.opt(tagcod, "   AND TAGCOD   = :TAGCOD");
    q.opt(usetyp, "   AND USETYP   = :USETYP");
    q.orderBy("JUGNME, JUGCOD");
    return readList(q);
}

int RIMJUDGPT::ListByNameOrCode(const QString& text)
{
    Query q(Handling::None);
    q << "SELECT JUGCOD, JUGNME, JUGTXT, PKGCOD, WOKCOD, MANCOD, DISCOD, RELCOD, NOXCOD, INSCD1, INSCD2,"
      << "       TAGCOD, JUGTYP, SELTYP, USETYP, JUGCD2"
      << "  FROM IMJUDGPT"
      << " WHERE JUGCOD   > ' '"
      << "   AND (JUGCOD LIKE :PATTRN OR JUGNME LIKE :PATTRN)"
      << "   AND USETYP   = 'Y'";
    q.bindContains("PATTRN", text);
    q.orderBy("JUGNME, JUGCOD");
    return readList(q);
}

int RIMJUDGPT::ListUsed(const QString& jugcod, const QString& pkgcod, const QString& relcod,
                        const QString& itemFlag)
{
    Query q(Handling::None);
    q << "SELECT A.JUGCOD, A.JUGNME, A.JUGTXT, A.PKGCOD, A.WOKCOD, A.MANCOD, A.DISCOD, A.RELCOD, A.NOXCOD,"
      << "       A.INSCD1, A.INSCD2, A.TAGCOD, A.JUGTYP, A.USETYP"
      << "  FROM IMJUDGPT A"
      << " WHERE A.JUGCOD   > ' '"
      << "   AND A.USETYP   = 'Y'";
    q.opt(jugcod, "   AND A.JUGCOD   = :JUGCOD");
    q.opt(pkgcod, "   AND A.PKGCOD   = :PKGCOD");
    q.opt(relcod, "   AND A.RELCOD   = :RELCOD");
    q << QString(itemFlag == "Y" ? "   AND EXISTS (" : "   AND NOT EXISTS (") + q.d().existsSelect()
      << "        FROM IMPITEMT Z"
      << "       WHERE Z.JUGCOD = A.JUGCOD"
      << "       " + q.d().existsLimitLine()
      << "   )";
    q.orderBy("A.JUGNME, A.JUGCOD");
    return readList(q);
}

int RIMJUDGPT::Insert(const QString& jugcod, const QString& jugnme, const QString& jugtxt, const QString& pkgcod,
                      const QString& wokcod, const QString& mancod, const QString& discod, const QString& relcod,
                      const QString& noxcod, const QString& inscd1, const QString& inscd2, const QString& tagcod,
                      const QString& rsltyp, const QString& jugtyp, const QString& seltyp, const QString& usetyp,
                      const QString& prntyp, const QString& jugcd2, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert("IMJUDGPT",
             {{"JUGCOD", jugcod}, {"JUGNME", jugnme}, {"JUGTXT", jugtxt}, {"PKGCOD", pkgcod}, {"WOKCOD", wokcod},
              {"MANCOD", mancod}, {"DISCOD", discod}, {"RELCOD", relcod}, {"NOXCOD", noxcod}, {"INSCD1", inscd1},
              {"INSCD2", inscd2}, {"TAGCOD", tagcod}, {"RSLTYP", rsltyp}, {"JUGTYP", jugtyp}, {"SELTYP", seltyp},
              {"USETYP", usetyp}, {"PRNTYP", prntyp}, {"JUGCD2", jugcd2}},
             Audit::Entry);
    return write(q);
}

int RIMJUDGPT::Update(const QString& jugcod, const QString& jugnme, const QString& jugtxt, const QString& pkgcod,
                      const QString& wokcod, const QString& mancod, const QString& discod, const QString& relcod,
                      const QString& noxcod, const QString& inscd1, const QString& inscd2, const QString& tagcod,
                      const QString& rsltyp, const QString& jugtyp, const QString& seltyp, const QString& usetyp,
                      const QString& prntyp, const QString& jugcd2)
{
    Query q(Handling::None);
    q.update("IMJUDGPT",
             {{"JUGNME", jugnme}, {"JUGTXT", jugtxt}, {"PKGCOD", pkgcod}, {"WOKCOD", wokcod}, {"MANCOD", mancod},
              {"DISCOD", discod}, {"RELCOD", relcod}, {"NOXCOD", noxcod}, {"INSCD1", inscd1}, {"INSCD2", inscd2},
              {"TAGCOD", tagcod}, {"RSLTYP", rsltyp}, {"JUGTYP", jugtyp}, {"SELTYP", seltyp}, {"USETYP", usetyp},
              {"PRNTYP", prntyp}, {"JUGCD2", jugcd2}},
             Audit::Edit);
    q.where({{"JUGCOD", jugcod}});
    return write(q);
}

int RIMJUDGPT::UpdateInsuranceCodes(const QString& jugcod, const QString& inscd1, const QString& inscd2)
{
    Query q(Handling::None);
    q.update("IMJUDGPT", {{"INSCD1", inscd1}, {"INSCD2", inscd2}}, Audit::Edit);
    q.where({{"JUGCOD", jugcod}});
    return write(q);
}

int RIMJUDGPT::Delete(const QString& jugcod, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom("IMJUDGPT");
    q.where({{"JUGCOD", jugcod}});
    return write(q);
}
