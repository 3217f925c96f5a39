#pragma once
#include "platform/db/Record.h"

// Cancer finding and recommendation patterns IMCJUGPT: the fixed judgement texts
// of each organ group ("GCJ", "MAJ", "CCJ", "HCJ", "UCJ") and judgement class.
// The long text JUGTXT is written by the master screen and read by ReadTextIMCJUGPT.
class RIMCJUGPT : public db::Record {
public:
    QVS_FIELD(GRPCOD);
    QVS_FIELD(JUGCOD);
    QVS_FIELD(JUGNME);
    QVS_FIELD(JUGTYP);
    QVS_FIELD(USETYP);
    QVS_FIELD(GRPNME);  // SelectList only
    QVS_FIELD(TYPNME);  // SelectList only

    int SelectByKey(const QString& GRPCOD, const QString& JUGCOD, const QString& place = {});
    // Patterns with their organ group and judgement class names; sort "NME" by names.
    int SelectList(const QString& GRPCOD, const QString& JUGCOD, const QString& JUGTYP, const QString& sort);
    // Patterns whose code or name contains text.
    int Search(const QString& GRPCOD, const QString& text, const QString& JUGTYP);
    int Insert(const QString& GRPCOD, const QString& JUGCOD, const QString& JUGNME, const QString& JUGTYP,
               const QString& USETYP, const QString& place = {});
    int Update(const QString& GRPCOD, const QString& JUGCOD, const QString& JUGNME, const QString& JUGTYP,
               const QString& USETYP, const QString& place = {});
    int Delete(const QString& GRPCOD, const QString& JUGCOD, const QString& place = {});
};

// The recommendation text JUGTXT of one pattern; empty when there is none.
QString ReadTextIMCJUGPT(const QString& GRPCOD, const QString& JUGCOD, const QString& place = {});
