/*
 * Opens screens by form name and hands an examinee to them, through the nearest ScreenHost found
 * from the calling widget upwards. A new screen is made without a parent, filled, and only then
 * shown, so its query is called before the clerk sees it. Controls and the query slot are reached
 * by name at run time, so renaming one in a form breaks the link without a compile error.
 */
#include "app/kit/ScreenHost.h"

#include "app/shell/ScreenRegistry.h"

#include <QWidget>

namespace {
// Not owned: a host that goes away must first be replaced or removed with nullptr, or MainHost
// returns a dangling pointer.
kit::ScreenHost* installedHost = nullptr;
}  // namespace

namespace kit {

ScreenHost* HostOf(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (auto* h = dynamic_cast<ScreenHost*>(const_cast<QWidget*>(p)))
            return h;
    return nullptr;
}

ScreenHost* MainHost() { return installedHost; }
void InstallHost(ScreenHost* host) { installedHost = host; }

QWidget* MakeChildScreen(QWidget* from, const QString& formName)
{
    ScreenHost* host = HostOf(from);
    if (host && !host->CanOpenChild(formName))
        return nullptr;
    const qvs::ScreenFactory factory = qvs::ScreenRegistry::factory(formName);
    if (!factory)
        return nullptr;
    QWidget* w = factory(nullptr);
    if (w)
        w->setObjectName(formName);
    return w;
}

void ShowChildScreen(QWidget* from, QWidget* screen)
{
    if (ScreenHost* host = HostOf(from)) {
        host->showChild(screen, 5);
        return;
    }
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->show();
}

void SetChildText(QWidget* w, const char* name, const QString& text)
{
    // The property reaches labels and edits alike, so the control's class need not be known.
    if (QObject* o = w->findChild<QObject*>(QLatin1String(name)))
        o->setProperty("text", text);
}

namespace {

void giveExaminee(QWidget* w, const ChildExaminee& e)
{
    if (!e.visitKey.isEmpty())
        w->setProperty("VisitKey", e.visitKey);
    SetChildText(w, "ed_patnum", e.patnum);
    SetChildText(w, "pn_patnme", e.name);
    SetChildText(w, "pn_resno", e.resno);
    SetChildText(w, "pn_sex", e.sex);
    SetChildText(w, "pn_age", e.age);
    // One of the two being given writes both, so a name without a code empties the code shown
    // before.
    if (!e.custcd.isEmpty() || !e.custnm.isEmpty()) {
        SetChildText(w, "pn_custcd", e.custcd);
        SetChildText(w, "pn_cst", e.custnm);
    }
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
}

}  // namespace

void OpenExamineeChild(QWidget* from, const QString& formName, const ChildExaminee& e, OpenMode mode)
{
    if (ScreenHost* host = HostOf(from); host && mode == OpenMode::Refresh) {
        if (QWidget* open = host->openScreen(formName)) {
            giveExaminee(open, e);
            host->CanOpenChild(formName);  // brings it forward
            return;
        }
    }
    // Under KeepOpen an open form gives nullptr here, so the examinee it shows stays untouched.
    QWidget* w = MakeChildScreen(from, formName);
    if (!w)
        return;
    giveExaminee(w, e);
    ShowChildScreen(from, w);
}

}  // namespace kit
