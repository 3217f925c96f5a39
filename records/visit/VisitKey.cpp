#include "records/visit/VisitKey.h"

namespace {

// The key columns' names, made once per thread (every visit operation names them).
const QString* visitKeyNames()
{
    thread_local const QString names[] = {db::internName("PATNUM"), db::internName("EXMDAT"),
                                          db::internName("EXMSBK"), db::internName("EXMTYP"),
                                          db::internName("EXMKND"), db::internName("EXMSEQ"),
                                          db::internName("ORDDAT")};
    return names;
}

void addVisitKey(std::vector<db::Col>& out, const VisitKey& k)
{
    const QString* n = visitKeyNames();
    out.emplace_back(n[0], k.PATNUM);
    out.emplace_back(n[1], k.EXMDAT);
    out.emplace_back(n[2], k.EXMSBK);
    out.emplace_back(n[3], k.EXMTYP);
    out.emplace_back(n[4], k.EXMKND);
    out.emplace_back(n[5], k.EXMSEQ);
}

}  // namespace

std::vector<db::Col> VisitKey::cols() const
{
    std::vector<db::Col> c;
    c.reserve(6);
    addVisitKey(c, *this);
    return c;
}

std::vector<db::Col> VisitDay::cols() const
{
    std::vector<db::Col> c;
    c.reserve(7);
    addVisitKey(c, *this);
    c.emplace_back(visitKeyNames()[6], ORDDAT);
    return c;
}
