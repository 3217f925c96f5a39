#pragma once
#include "platform/db/Declare.h"

// Cancer finding and recommendation patterns IMCJUGPT: the fixed judgement texts
// of each organ group ("GCJ", "MAJ", "CCJ", "HCJ", "UCJ") and judgement class.
// The long text JUGTXT is written by the master screen and read by ReadTextIMCJUGPT.
// clang-format off
#define IMCJUGPT_COLUMNS(X) X(GRPCOD, T10) X(JUGCOD, T20) X(JUGNME, T200) X(JUGTYP, T30) X(USETYP, T1) X(JUGTXT, L)
// clang-format on
QVS_DECLARE_TABLE(IMCJUGPT, IMCJUGPT_COLUMNS);

class RIMCJUGPT : public IMCJUGPTRecord {
public:
    QVS_FIELD(GRPNME);  // SelectList only
    QVS_FIELD(TYPNME);  // SelectList only

    // The reads return every column but JUGTXT.
    int SelectByKey(const QString& GRPCOD, const QString& JUGCOD, const QString& place = {});
    // Patterns with their organ group and judgement class names; sort "NME" by names.
    int SelectList(const QString& GRPCOD, const QString& JUGCOD, const QString& JUGTYP, const QString& sort);
    // GRPCOD, JUGCOD and the long text JUGTXT of every pattern of an organ (of
    // every organ when empty): a list's texts in one read.
    int ListTexts(const QString& GRPCOD);
    // Patterns whose code or name contains text.
    int Search(const QString& GRPCOD, const QString& text, const QString& JUGTYP);
    // Every column of the row but JUGTXT.
    int Insert(const Row& row, const QString& place = {});
    int Update(const QString& GRPCOD, const QString& JUGCOD, const QString& JUGNME, const QString& JUGTYP,
               const QString& USETYP, const QString& place = {});
    int Delete(const QString& GRPCOD, const QString& JUGCOD, const QString& place = {});
    // The long text JUGTXT of one pattern, nothing else of the row.
    int UpdateText(const QString& GRPCOD, const QString& JUGCOD, const QString& JUGTXT);
};

// The recommendation text JUGTXT of one pattern; empty when there is none.
QString ReadTextIMCJUGPT(const QString& GRPCOD, const QString& JUGCOD, const QString& place = {});
