#pragma once
// Helpers of the shell tests: stand-in screens registered for one test, the
// shell's messages collected instead of shown, and the menu as the user sees it.
#include "app/login/TZORLOGIN.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/shell/TQVSIEXMF.h"
#include <QAction>
#include <QDateEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace shelltest {

// A screen that registers under a form name for the lifetime of the object and
// puts back whatever was registered before.
class StandInScreens {
public:
    StandInScreens() = default;
    StandInScreens(const StandInScreens&) = delete;
    ~StandInScreens()
    {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                qvs::ScreenRegistry::add(it->first, it->second);
            else
                qvs::ScreenRegistry::remove(it->first);
        }
    }
    void add(const QString& form)
    {
        saved_.emplace_back(form, qvs::ScreenRegistry::factory(form));
        qvs::ScreenRegistry::add(form, [this, form](QWidget* parent) {
            auto* w = new QWidget(parent);
            w->resize(300, 200);
            if (form == QLatin1String("JUG013F1")) {
                auto* from = new QDateEdit(QDate(2000, 1, 1), w);
                from->setObjectName(QStringLiteral("dtp_FromDate"));
                auto* to = new QDateEdit(QDate(2000, 1, 1), w);
                to->setObjectName(QStringLiteral("dtp_ToDate"));
            }
            ++created[form];
            return w;
        });
    }
    QHash<QString, int> created;

private:
    std::vector<std::pair<QString, qvs::ScreenFactory>> saved_;
};

// The shell's message texts of one test, in order.
struct Messages {
    Messages()
    {
        qvs::setMessageSink([this](qvs::MessageKind k, const QString& t) {
            texts << t;
            kinds.push_back(k);
        });
    }
    ~Messages() { qvs::setMessageSink({}); }
    QStringList texts;
    std::vector<qvs::MessageKind> kinds;
};

// The names of the menu items a user can reach: the item and its menu are shown.
inline QSet<QString> seenItems(const TQVSIEXMF& w)
{
    QSet<QString> out;
    for (QAction* bar : w.menuBar()->actions()) {
        if (!bar->isVisible())
            continue;
        if (!bar->menu()) {
            out << bar->objectName();
            continue;
        }
        for (QAction* a : bar->menu()->actions())
            if (!a->isSeparator() && a->isVisible())
                out << a->objectName();
    }
    return out;
}

inline QMdiSubWindow* childOf(const TQVSIEXMF& w, const QString& form)
{
    for (QMdiSubWindow* s : w.mdiArea()->subWindowList())
        if (s->widget() && s->widget()->objectName() == form)
            return s;
    return nullptr;
}

inline int childCount(const TQVSIEXMF& w, const QString& form)
{
    int n = 0;
    for (QMdiSubWindow* s : w.mdiArea()->subWindowList())
        n += s->widget() && s->widget()->objectName() == form;
    return n;
}

}  // namespace shelltest
