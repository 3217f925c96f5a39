#include "records/master/RIMHCODMT.h"

using db::Handling;

const db::Table IMHCODMT{"IMHCODMT", "HOSCOD, GRPCOD, DTLCOD",
                         "HOSCOD T10, GRPCOD T3, DTLCOD T30, DTLNME T200, DTLTXT T500, DTLTYP T30, DTLSEQ T3, "
                         "USETYP T1, EDTDAT T15, EDITID T20, EDITIP T20"};

int RIMHCODMT::SelectByKey(const QString& hoscod, const QString& grpcod, const QString& dtlcod)
{
    db::Query q(Handling::None);
    q << "SELECT GRPCOD, DTLCOD, DTLNME, DTLTXT, DTLTYP, DTLSEQ, USETYP"
      << "  FROM IMHCODMT";
    q.where({{"HOSCOD", hoscod}, {"GRPCOD", grpcod}, {"DTLCOD", dtlcod}});
    return readOne(q);
}

int RIMHCODMT::Insert(const QString& hoscod, const QString& grpcod, const QString& dtlcod, const QString& dtlnme,
                      const QString& dtltxt, const QString& dtltyp, const QString& dtlseq, const QString& usetyp,
                      const QString& place)
{
    db::Query q(Handling::DN, place);
    q.insert("IMHCODMT",
             {{"HOSCOD", hoscod}, {"GRPCOD", grpcod}, {"DTLCOD", dtlcod}, {"DTLNME", dtlnme}, {"DTLTXT", dtltxt},
              {"DTLTYP", dtltyp}, {"DTLSEQ", dtlseq}, {"USETYP", usetyp}},
             db::Audit::Edit);
    return write(q);
}

int RIMHCODMT::Update(const QString& hoscod, const QString& grpcod, const QString& dtlcod, const QString& dtlnme,
                      const QString& dtltxt, const QString& dtltyp, const QString& usetyp)
{
    db::Query q(Handling::None);
    q.update("IMHCODMT", {{"DTLNME", dtlnme}, {"DTLTXT", dtltxt}, {"DTLTYP", dtltyp}, {"USETYP", usetyp}},
             db::Audit::Edit);
    q.where({{"HOSCOD", hoscod}, {"GRPCOD", grpcod}, {"DTLCOD", dtlcod}});
    return write(q);
}
