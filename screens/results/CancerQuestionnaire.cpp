#include "screens/results/CancerQuestionnaire.h"

#include "app/kit/BusyCursor.h"
#include "app/shell/Messages.h"
#include "records/clinical/RIMPOL04T.h"
#include "screens/results/QuestionnaireView.h"
#include "screens/results/TRLT014F1Rules.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace canq {

namespace {

const QColor canqGrey(0xE3, 0xE3, 0xE3);
const QColor canqGreen(0xC0, 0xDC, 0xC0);

// Each free-text edit and the item of its group that opens it.
const struct {
    const char *group, *edit;
    int item;
} canqEdits[] = {{"rg_qu6011", "ed_qu6011", 0}, {"rg_qu6021", "ed_qu6021", 1}, {"rg_qu6081", "ed_qu6081", 0},
                 {"rg_qu6091", "ed_qu6091", 2}};

// The quick-entry edits: the group set, the number an empty text means (0 leaves the
// choice), whether items count from 0, the next edit and the page shown first.
struct canqQuick {
    QString edit, group;
    int emptyMeans;
    bool fromZero;
    QString next;
    int page;
};

const std::vector<canqQuick>& canqQuickEdits()
{
    static const std::vector<canqQuick> q = [] {
        std::vector<canqQuick> t;
        t.push_back({.edit = "ed_an6011",
                     .group = "rg_qu6011",
                     .emptyMeans = 2,
                     .fromZero = false,
                     .next = "ed_an6021",
                     .page = -1});
        t.push_back({.edit = "ed_an6021",
                     .group = "rg_qu6021",
                     .emptyMeans = 1,
                     .fromZero = false,
                     .next = "ed_an6031",
                     .page = -1});
        for (int r = 1; r <= 6; ++r)
            t.push_back({.edit = QStringLiteral("ed_an603%1").arg(r),
                         .group = QStringLiteral("rg_qu603%1").arg(r),
                         .emptyMeans = 1,
                         .fromZero = false,
                         .next = r < 6 ? QStringLiteral("ed_an603%1").arg(r + 1) : QStringLiteral("ed_an6041"),
                         .page = r < 6 ? -1 : 1});
        const QStringList four = {"rg_qu60411", "rg_qu60412", "rg_qu60421", "rg_qu60431",
                                  "rg_qu60432", "rg_qu60433", "rg_qu60441", "rg_qu60451"};
        for (int k = 1; k <= 8; ++k)
            t.push_back({.edit = QStringLiteral("ed_an604%1").arg(k),
                         .group = four[k - 1],
                         .emptyMeans = 0,
                         .fromZero = true,
                         .next = k < 8 ? QStringLiteral("ed_an604%1").arg(k + 1) : QStringLiteral("ed_an6051"),
                         .page = k < 8 ? -1 : 2});
        for (int q = 5; q <= 7; ++q)
            for (int k = 1; k <= 5; ++k) {
                const QString next = k < 5 ? QStringLiteral("ed_an60%1").arg(q * 10 + k + 1)
                                     : q < 7 ? QStringLiteral("ed_an60%1").arg((q + 1) * 10 + 1)
                                             : QStringLiteral("ed_an6081");
                t.push_back({.edit = QStringLiteral("ed_an60%1").arg(q * 10 + k),
                             .group = QStringLiteral("rg_qu60%1").arg(q * 10 + k),
                             .emptyMeans = 2,
                             .fromZero = false,
                             .next = next,
                             .page = q == 7 && k == 5 ? 3 : -1});
            }
        t.push_back({.edit = "ed_an6081",
                     .group = "rg_qu6081",
                     .emptyMeans = 0,
                     .fromZero = true,
                     .next = "ed_an6091",
                     .page = -1});
        t.push_back({.edit = "ed_an6091",
                     .group = "rg_qu6091",
                     .emptyMeans = 0,
                     .fromZero = true,
                     .next = "ed_an6101",
                     .page = -1});
        t.push_back(
            {.edit = "ed_an6101", .group = {}, .emptyMeans = 0, .fromZero = true, .next = "ed_an6111", .page = -1});
        t.push_back({.edit = "ed_an6111",
                     .group = "rg_qu6111",
                     .emptyMeans = 0,
                     .fromZero = true,
                     .next = "ed_an6121",
                     .page = -1});
        t.push_back({.edit = "ed_an6121",
                     .group = "rg_qu6121",
                     .emptyMeans = 0,
                     .fromZero = true,
                     .next = "ed_an6131",
                     .page = -1});
        t.push_back({.edit = "ed_an6131",
                     .group = "rg_qu6131",
                     .emptyMeans = 0,
                     .fromZero = true,
                     .next = "ed_an6141",
                     .page = -1});
        t.push_back({.edit = "ed_an6141", .group = {}, .emptyMeans = 0, .fromZero = true, .next = {}, .page = -1});
        return t;
    }();
    return q;
}

const canqQuick* canqQuickOf(const QString& name)
{
    for (const canqQuick& q : canqQuickEdits())
        if (q.edit == name)
            return &q;
    return nullptr;
}

QString canqQuickFor(const QString& group)
{
    if (group == u"rg_qu61011")
        return QStringLiteral("ed_an6101");
    if (group == u"rg_qu6141")
        return QStringLiteral("ed_an6141");
    for (const canqQuick& q : canqQuickEdits())
        if (q.group == group)
            return q.edit;
    return {};
}

QStringList canqHormone()
{
    QStringList b;
    for (int k = 1; k <= 5; ++k)
        b << QStringLiteral("rg_qu6101%1").arg(k);
    return b;
}

}  // namespace

CancerQuestionnaire::CancerQuestionnaire(QWidget* parent)
    : QWidget(parent), format_(rlt011::FormatOf(QStringLiteral("TAB06")))
{
    setObjectName(QStringLiteral("CancerQuestionnaire"));
    build();
    clear();
}

void CancerQuestionnaire::build()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(format_->pageControl);
    outer->addWidget(pages_);
    QHash<QString, QVBoxLayout*> columnOf;
    for (const auto& [name, text] : format_->inner) {
        auto* page = new QWidget;
        page->setObjectName(name);
        auto* pl = new QVBoxLayout(page);
        pl->setContentsMargins(0, 0, 0, 0);
        auto* scroll = new QScrollArea(page);
        scroll->setWidgetResizable(true);
        auto* content = new QWidget;
        columnOf.insert(name, new QVBoxLayout(content));
        scroll->setWidget(content);
        pl->addWidget(scroll);
        pages_->addTab(page, text);
    }
    auto clickable = [this](const QString& text, const QString& name, const QStringList& clears) {
        auto* l = new QLabel(text);
        l->setObjectName(name);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
        captions_.insert(l, clears);
        return l;
    };
    // The question texts above their rows, with the labels that clear a whole question.
    const QHash<QString, QString> headers = {
        {"rg_qu6031", "3. 본인, 부모, 형제, 자매, 자녀 중에 현재 암에 걸리신 분이나 과거에 걸리셨던 분이 계십니까?"},
        {"rg_qu60411", "4. 귀하는 다음의 검사를 받은 적이 있습니까?"},
        {"rg_qu6051", "5. 현재 또는 과거에 진단받은 위장질환이 있으십니까?"},
        {"rg_qu6061", "6. 현재 또는 과거에 진단받은 대장 항문질환이 있으십니까?"},
        {"rg_qu6071", "7. 간(肝) 질환이 있으십니까?"},
        {"rg_qu61011", "10. 폐경 후 증상을 완화하기 위해서 호르몬 제제를 복용하고 계시거나 과거에 복용하신 적이 있습니까?"},
        {"rg_qu6131", "13. 과거에 유방에 양성 종양으로 진단받은 적이 있습니까? (악성종양인 암이 아닌 기타 물혹, 덩어리 등을 말함)"},
        {"rg_qu6141", "14. 피임약을 복용하고 계시거나 과거에 복용하신 적이 있습니까?"}};
    const QHash<QString, std::pair<QString, QStringList>> organs = {
        {"rg_qu60411", {"위암", {"rg_qu60411", "rg_qu60412"}}},
        {"rg_qu60421", {"유방암", {"rg_qu60421"}}},
        {"rg_qu60431", {"대장암", {"rg_qu60431", "rg_qu60432", "rg_qu60433"}}},
        {"rg_qu60441", {"자궁경부암", {"rg_qu60441"}}},
        {"rg_qu60451", {"간암", {"rg_qu60451"}}}};
    QHBoxLayout* row = nullptr;
    for (const rlt011::Answer& a : format_->answers) {
        QVBoxLayout* col = columnOf.value(a.inner);
        QWidget* holder = col->parentWidget();
        if (headers.contains(a.control)) {
            const QString q = a.control;
            const bool disease = q == u"rg_qu6051" || q == u"rg_qu6061" || q == u"rg_qu6071";
            QStringList all;
            if (disease)
                for (int k = 1; k <= 5; ++k)
                    all << q.left(8) + QString::number(k);
            if (q == u"rg_qu61011")
                all = canqHormone();
            auto* head = new QHBoxLayout;
            QLabel* text = q == u"rg_qu61011" ? clickable(headers.value(q), QStringLiteral("lb_qu6101"), all)
                                               : new QLabel(headers.value(q));
            text->setWordWrap(true);
            head->addWidget(text, 1);
            if (disease)
                head->addWidget(clickable(QStringLiteral("질환유무"), QStringLiteral("lb_qu60%10").arg(q.mid(7, 1)), all));
            col->addLayout(head);
        }
        if (a.coding == rlt011::Coding::Check && qview::KindOf(a.control) == qview::Kind::Check) {
            // The five relatives of a question-3 row stand beside its group.
            auto* b = new QCheckBox(a.caption, holder);
            b->setObjectName(a.control);
            controls_.insert(a.control, b);
            if (row)
                row->addWidget(b);
            continue;
        }
        row = new QHBoxLayout;
        const QString quick = canqQuickFor(a.control);
        if (!quick.isEmpty() && !controls_.contains(quick)) {
            auto* e = new QLineEdit(holder);
            e->setObjectName(quick);
            e->setFixedWidth(28);
            QPalette p = e->palette();
            p.setColor(QPalette::Base, canqGreen);
            e->setPalette(p);
            e->installEventFilter(this);
            controls_.insert(quick, e);
            row->addWidget(e);
        }
        if (organs.contains(a.control))
            row->addWidget(clickable(organs.value(a.control).first, "lb_organ" + a.control.mid(5),
                                     organs.value(a.control).second));
        if (a.coding == rlt011::Coding::Group) {
            row->addWidget(clickable(a.caption, "lb_" + a.control.mid(3), {a.control}));
            auto* g = new qview::QuestionGroup(a.control, {}, a.items, a.cols, holder);
            connect(g, &qview::QuestionGroup::picked, this, [this, name = a.control] { rule(name); });
            controls_.insert(a.control, g);
            row->addWidget(g, 1);
        } else if (a.coding == rlt011::Coding::Check) {
            // The hormone buttons: one choice, stored one flag each.
            auto* r = new QRadioButton(a.caption, holder);
            r->setObjectName(a.control);
            r->setAutoExclusive(false);
            connect(r, &QRadioButton::clicked, this, [this, r](bool on) {
                if (on)
                    for (const QString& other : canqHormone())
                        if (auto* b = qobject_cast<QRadioButton*>(control(other)); b && b != r)
                            b->setChecked(false);
            });
            controls_.insert(a.control, r);
            row->addWidget(r, 1);
        } else {
            row->addWidget(new QLabel(a.caption, holder));
            auto* e = new QLineEdit(holder);
            e->setObjectName(a.control);
            e->installEventFilter(this);
            controls_.insert(a.control, e);
            row->addWidget(e, 1);
        }
        col->addLayout(row);
    }
    for (QVBoxLayout* l : columnOf)
        l->addStretch(1);
    for (int r = 1; r <= 6; ++r)
        rule(QStringLiteral("rg_qu603%1").arg(r));
}

void CancerQuestionnaire::rule(const QString& group)
{
    auto* g = qobject_cast<qview::QuestionGroup*>(control(group));
    const int item = g ? g->itemIndex() : -1;
    for (const auto& e : canqEdits)
        if (group == QLatin1String(e.group)) {
            auto* edit = qobject_cast<QLineEdit*>(control(QLatin1String(e.edit)));
            const bool open = item == e.item;
            edit->setEnabled(open);
            QPalette p = edit->palette();
            p.setColor(QPalette::Base, open ? QColor(Qt::white) : canqGrey);
            edit->setPalette(p);
            if (!open)
                edit->clear();
        }
    if (group.startsWith(u"rg_qu603") && group.size() == 10) {
        // A row's relatives count only while "Y" is chosen.
        const bool yes = item == 2;
        for (int k = 1; k <= 5; ++k)
            if (auto* b = qobject_cast<QCheckBox*>(control(QStringLiteral("cbx_qu60%1%2").arg(group.mid(8)).arg(k)))) {
                if (!yes)
                    b->setChecked(false);
                b->setEnabled(yes);
            }
    }
}

void CancerQuestionnaire::clear()
{
    auto set = [this](const QString& g, int item) {
        if (auto* q = qobject_cast<qview::QuestionGroup*>(control(g))) {
            q->setItemIndex(item);
            rule(g);
        }
    };
    set("rg_qu6011", 1);
    set("rg_qu6021", 0);
    for (int r = 1; r <= 6; ++r)
        set(QStringLiteral("rg_qu603%1").arg(r), 0);
    qobject_cast<QLineEdit*>(control("ed_qu6036"))->clear();
    for (const char* g : {"rg_qu60411", "rg_qu60412", "rg_qu60421", "rg_qu60431", "rg_qu60432", "rg_qu60433",
                          "rg_qu60441", "rg_qu60451"})
        set(QLatin1String(g), 0);
    for (int q = 5; q <= 7; ++q)
        for (int k = 1; k <= 5; ++k)
            set(QStringLiteral("rg_qu60%1").arg(q * 10 + k), 1);
    for (const char* g : {"rg_qu6081", "rg_qu6091", "rg_qu6111", "rg_qu6121", "rg_qu6131", "rg_qu6141"})
        set(QLatin1String(g), -1);
    for (const QString& b : canqHormone())
        qobject_cast<QRadioButton*>(control(b))->setChecked(false);
}

void CancerQuestionnaire::load(const VisitDay& v, const QString& sex, const QString& age)
{
    visit_ = v;
    sex_ = sex;
    age_ = age;
    pages_->setTabVisible(3, sex == u"F");
    pages_->setCurrentIndex(0);
    clear();
    if (v.PATNUM.isEmpty())
        return;
    kit::BusyCursor busy;
    RIMPOL04T r;
    if (r.SelectByKey(v) < 1)
        return;
    rlt011::Columns row;
    for (const QString& c : rlt011::AnswerColumns(QStringLiteral("IMPOL04T")))
        row.insert(c, r.field(c)->text());
    QStringList bad;
    for (const rlt011::Setting& s : rlt011::Unpack(*format_, row, age, &bad)) {
        QWidget* w = control(s.answer->control);
        if (auto* g = qobject_cast<qview::QuestionGroup*>(w)) {
            g->setItemIndex(s.value.item);
            rule(s.answer->control);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            b->setChecked(s.value.checked);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setText(s.value.text);
        }
    }
    // A stored answer that is no digit shows as no choice.
    if (!bad.isEmpty())
        emit status(QStringLiteral("저장된 문진 답변을 확인하세요: ") + bad.join(QStringLiteral(", ")));
}

rlt011::Columns CancerQuestionnaire::columns() const
{
    return rlt011::Pack(
        *format_,
        [this](const rlt011::Answer& a) {
            rlt011::Value v;
            QWidget* w = control(a.control);
            v.enabled = w && w->isEnabled();
            if (auto* g = qobject_cast<qview::QuestionGroup*>(w))
                v.item = g->itemIndex();
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                v.checked = b->isChecked();
            else if (auto* e = qobject_cast<QLineEdit*>(w))
                v.text = e->text();
            return v;
        },
        age_);
}

CancerQuestionnaire::Outcome CancerQuestionnaire::save()
{
    if (visit_.PATNUM.isEmpty())
        return {};
    kit::BusyCursor busy;
    const rlt011::Written w = rlt011::SaveQuestionnaire({visit_, age_, sex_}, QStringLiteral("TAB06"), columns());
    busy.release();
    if (w == rlt011::Written::Inserted || w == rlt011::Written::Updated) {
        const Outcome o{w == rlt011::Written::Inserted ? QStringLiteral("암검진 문진 자료가 저장 되었습니다.")
                                                        : QStringLiteral("암검진 문진 자료가 수정 되었습니다."),
                        false};
        load(visit_, sex_, age_);
        return o;
    }
    return {QStringLiteral("판정 완료된 자료는 수정할 수 없습니다."), true};
}

CancerQuestionnaire::Outcome CancerQuestionnaire::remove()
{
    if (visit_.PATNUM.isEmpty())
        return {};
    kit::BusyCursor busy;
    const rlt011::Removed r = rlt011::DeleteQuestionnaire(visit_, QStringLiteral("TAB06"));
    busy.release();
    if (r == rlt011::Removed::Judged)
        return {QStringLiteral("판정 완료된 자료는 삭제할 수 없습니다."), true};
    load(visit_, sex_, age_);
    if (r == rlt011::Removed::Absent)
        return {};
    return {QStringLiteral("암검진 문진 자료가 삭제 되었습니다."), false};
}

void CancerQuestionnaire::quickEnter(const QString& name)
{
    const canqQuick* q = canqQuickOf(name);
    auto* e = qobject_cast<QLineEdit*>(control(name));
    if (!q || !e)
        return;
    if (name == u"ed_an6141") {
        emit saveRequested();
        return;
    }
    if (name == u"ed_an6101") {
        const QStringList buttons = canqHormone();
        for (const QString& b : buttons)
            qobject_cast<QRadioButton*>(control(b))->setChecked(false);
        bool ok = false;
        const int n = e->text().trimmed().toInt(&ok);
        if (ok && n >= 1 && n <= 5)
            qobject_cast<QRadioButton*>(control(buttons[n - 1]))->setChecked(true);
    } else {
        auto* g = qobject_cast<qview::QuestionGroup*>(control(q->group));
        const rlt014::Quick pick = rlt014::QuickItem(e->text(), q->emptyMeans, q->fromZero, g->count());
        if (!pick.number) {
            qvs::showMessage(this, QStringLiteral("숫자를 입력하세요."));
            e->selectAll();
            return;
        }
        if (pick.item) {
            g->setItemIndex(*pick.item);
            rule(q->group);
        }
    }
    if (q->page >= 0)
        pages_->setCurrentIndex(q->page);
    if (auto* next = qobject_cast<QLineEdit*>(control(q->next))) {
        next->setFocus();
        next->selectAll();
    }
}

bool CancerQuestionnaire::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        if (const auto it = captions_.constFind(o); it != captions_.constEnd()) {
            for (const QString& g : *it) {
                if (auto* q = qobject_cast<qview::QuestionGroup*>(control(g))) {
                    q->setItemIndex(-1);
                    rule(g);
                } else if (auto* b = qobject_cast<QAbstractButton*>(control(g))) {
                    b->setChecked(false);
                }
            }
            return true;
        }
        if (auto* le = qobject_cast<QLineEdit*>(o))
            le->selectAll();
    }
    if (e->type() == QEvent::KeyPress && o->objectName().startsWith(u"ed_an")) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            quickEnter(o->objectName());
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace canq
