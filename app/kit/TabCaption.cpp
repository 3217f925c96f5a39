#include "app/kit/TabCaption.h"
#include <QEvent>
#include <QTabBar>
#include <QTabWidget>

namespace kit {

namespace {

// Drops the layout request a tab bar posts for a caption that left its size as it
// was: the tab widget would lay out the same geometry and repaint all of itself.
class CaptionKeeper : public QObject {
public:
    // Found by its name: without a meta-object of its own, a cast would take any child.
    static constexpr QLatin1StringView kName{"kitCaptionKeeper"};

    static CaptionKeeper* of(QTabWidget* tabs)
    {
        if (QObject* k = tabs->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly))
            return static_cast<CaptionKeeper*>(k);
        return new CaptionKeeper(tabs);
    }
    void dropNextRequest(bool drop) { drop_ = drop; }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::LayoutRequest || !drop_)
            return false;
        drop_ = false;
        return true;
    }

private:
    explicit CaptionKeeper(QTabWidget* tabs) : QObject(tabs)
    {
        setObjectName(kName);
        tabs->installEventFilter(this);
    }
    bool drop_ = false;
};

}  // namespace

void SetTabCaption(QTabWidget* tabs, int index, const QString& caption)
{
    QTabBar* bar = tabs->tabBar();
    // A bar out of view posts nothing; the widget lays it out when it is shown.
    if (!bar->isVisible()) {
        tabs->setTabText(index, caption);
        return;
    }
    CaptionKeeper* keeper = CaptionKeeper::of(tabs);
    const QSize before = bar->sizeHint();
    bar->setTabText(index, caption);
    keeper->dropNextRequest(bar->sizeHint() == before);
}

}  // namespace kit
