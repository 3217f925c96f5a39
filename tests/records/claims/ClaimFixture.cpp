#include "ClaimFixture.h"
#include <algorithm>
#include "records/clinical/RIMPOLTOT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/master/RQVSITEMT.h"
#include "records/visit/RIMRESVMT.h"

using namespace claimtest;

namespace claimtest {

QStringList rowsOf(const db::Record& r, const QStringList& fields)
{
    int rows = 0;
    for (const QString& f : fields)
        rows = std::max(rows, r.field(f)->count());
    QStringList out;
    for (int i = 0; i < rows; ++i) {
        QStringList cells;
        for (const QString& f : fields)
            cells << r.field(f)->at(i);
        out << cells.join('|');
    }
    return out;
}

QStringList sortedRowsOf(const db::Record& r, const QStringList& fields)
{
    QStringList out = rowsOf(r, fields);
    out.sort();
    return out;
}

}  // namespace claimtest

void ClaimTest::visit(const QString& patnum, ColumnTexts given)
{
    IMRESVMTRow r = rowOf<IMRESVMTRow>({{"PATNUM", patnum},
                                        {"EXMDAT", kDay},
                                        {"EXMSBK", "1"},
                                        {"EXMTYP", "1"},
                                        {"EXMKND", "01"},
                                        {"EXMSEQ", "1"},
                                        {"ORDDAT", kDay},
                                        {"STATUS", "D"},
                                        {"INSUNO", "INS-" + patnum},
                                        {"PKGCOD", "0201"},
                                        {"PKGNME", "일반검진"},
                                        {"PKGAMT", "20000"},
                                        {"CSTAMT", "0"},
                                        {"INSAMT", "20000"},
                                        {"CADAMT", "0"},
                                        {"PADAMT", "0"},
                                        {"IADAMT", "0"},
                                        {"HEPTYP", "N"},
                                        {"INSTP1", "1"},
                                        {"INSTP2", "1"},
                                        {"URQAMT", "0"},
                                        {"TRQAMT", "0"},
                                        {"CRQAMT", "0"},
                                        {"CUSTCD", "C001"},
                                        {"CUSTYP", "N"},
                                        {"JUGDAT", kDay},
                                        {"JUGDOT", "D1"},
                                        {"EXAMYY", "2025"},
                                        {"AGRTYP", "Y"}});
    store(setColumns(r, given));
}

void ClaimTest::item(const QString& patnum, const QString& exmcod, const QString& kndtyp, ColumnTexts given)
{
    IMEXAMMTRow r = rowOf<IMEXAMMTRow>({{"PATNUM", patnum},
                                        {"EXMDAT", kDay},
                                        {"EXMSBK", "1"},
                                        {"EXMTYP", "1"},
                                        {"EXMKND", "01"},
                                        {"EXMSEQ", "1"},
                                        {"ORDDAT", kDay},
                                        {"ORDNUM", QString::number(++ordnum_)},
                                        {"EXMCOD", exmcod},
                                        {"KNDTYP", kndtyp},
                                        {"USETYP", "Y"},
                                        {"EXAMYY", "2025"}});
    store(setColumns(r, given));
}

void ClaimTest::price(const QString& exmcod, const QString& insamt)
{
    store(rowOf<QVSITEMTRow>({{"EXAMYY", "2025"}, {"EXMCOD", exmcod}, {"EXMNMK", exmcod}, {"INSAMT", insamt}}));
}

void ClaimTest::oralQuestionnaire(const QString& patnum, const QString& dentist, const QString& name,
                                  ColumnTexts given)
{
    IMPOLTOTRow r = rowOf<IMPOLTOTRow>({{"PATNUM", patnum},
                                        {"EXMDAT", kDay},
                                        {"EXMSBK", "1"},
                                        {"EXMTYP", "1"},
                                        {"EXMKND", "01"},
                                        {"EXMSEQ", "1"},
                                        {"ORDDAT", kDay},
                                        {"DOCTOR", dentist},
                                        {"DOCTNM", name}});
    store(setColumns(r, given));
}

void ClaimTest::examinee(const QString& patnum, const QString& resno, const QString& name)
{
    store(rowOf<IMPATBATRow>({{"RESNO", resno},
                              {"PATNME", name},
                              {"PATNUM", patnum},
                              {"TELNO1", "02-1" + patnum},
                              {"TELNO2", "010-" + patnum},
                              {"EMAIL", patnum + "@mail"}}));
}

void ClaimTest::workplace(const QString& custcd, const QString& name)
{
    store(rowOf<IMCUSTMTRow>({{"CUSTCD", custcd}, {"CUSTYP", "1"}, {"CUSTNM", name}}));
}

void ClaimTest::code(const QString& grpcod, const QString& dtlcod, const QString& name)
{
    store(rowOf<IMOCODMTRow>({{"GRPCOD", grpcod}, {"DTLCOD", dtlcod}, {"DTLNME", name}, {"USETYP", "Y"}}));
}
