#pragma once
// The workplace notes for judgement without a window: the received or confirmed
// visits of a period that carry the doctor's consultation text, read with that
// text in one statement, each row with its visit, names and age worked out.
#include <QString>
#include <vector>
#include "records/visit/VisitKey.h"

namespace jug060 {

// The list's conditions as the filter strip gives them; an empty one is any.
struct NoteFilter {
    QString from, to;  // "YYYYMMDD" of the examination date ORDDAT
    QString PATNUM, EXMSBK, EXMTYP, EXMKND, EXMSEQ, CUSTCD, JUGDOT;
};

// One visit with its consultation text, as the list shows it.
struct NoteRow {
    VisitKey key;
    QString ORDDAT, PATNME, sex, age;
    QString doctor;  // the "DOT" name of JUGDOT
    QString REMAK2;  // the consultation text
    QString PKGNME, DEPTNM, CUSTNM;
};

struct NoteList {
    std::vector<NoteRow> rows;  // latest examination date first
};

NoteList LoadNotes(const NoteFilter& f);

}  // namespace jug060
