#include "records/visit/VisitKey.h"

std::vector<db::Col> VisitKey::cols() const
{
    return {{"PATNUM", PATNUM}, {"EXMDAT", EXMDAT}, {"EXMSBK", EXMSBK},
            {"EXMTYP", EXMTYP}, {"EXMKND", EXMKND}, {"EXMSEQ", EXMSEQ}};
}

std::vector<db::Col> VisitDay::cols() const
{
    std::vector<db::Col> c = VisitKey::cols();
    c.emplace_back("ORDDAT", ORDDAT);
    return c;
}
