#pragma once
// What a screen asks of the main window it lives in, without knowing that
// window: whether a form may open, and opening a screen beside itself. The
// main window implements it and installs itself.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace kit {

class ScreenHost {
public:
    virtual ~ScreenHost() = default;
    // True when no open child bears the form name; otherwise brings those forward.
    virtual bool CanOpenChild(const QString& formName) = 0;
    // The open screen of the form brought to front, else a new child at `top`;
    // nullptr when the screen is not built.
    virtual QWidget* openChild(const QString& formName, int top) = 0;
    // As openChild; a new screen is first given to `prepare` and shown after
    // it; an open one is only brought to front (nullptr then).
    virtual QWidget* openPreparedChild(const QString& formName, int top,
                                       const std::function<void(QWidget*)>& prepare) = 0;
    // Shows a screen made by its opener as a child window at `top`, freed on close.
    virtual void showChild(QWidget* screen, int top) = 0;
    // Shows a page as a child window in the middle of the area, freed on close.
    virtual void showCentred(QWidget* page) = 0;
    // The open child screen of that form name, or nullptr.
    virtual QWidget* openScreen(const QString& formName) const = 0;
};

// The host among the widget's parents, or nullptr (a screen shown on its own).
ScreenHost* HostOf(const QWidget* w);
// The installed host (the main window), or nullptr.
ScreenHost* MainHost();
void InstallHost(ScreenHost* host);  // nullptr removes it

// A new screen of the form from the screen registry, named after it; nullptr
// when it is not built or, with a host, already open (then brought forward).
QWidget* MakeChildScreen(QWidget* from, const QString& formName);
// Shows it as a child of the host at top 5, or alone without one; freed on close.
void ShowChildScreen(QWidget* from, QWidget* screen);
// Sets the "text" of a child control found by name, when there is one.
void SetChildText(QWidget* w, const char* name, const QString& text);

// The examinee a visit screen hands to a screen it opens (history, answers).
struct ChildExaminee {
    QString patnum, name, resno, sex, age;
    QString custcd, custnm;  // written only when given
    QStringList visitKey;    // the child's "VisitKey" property, when given
};
// Whether an open screen of the form is left as it is or comes forward with the
// examinee given.
enum class OpenMode { KeepOpen, Refresh };
// Opens the form beside `from` (nothing when it is not built; an open one is
// brought forward, with the examinee under Refresh) with the examinee in its
// ed_patnum, pn_patnme, pn_resno, pn_sex and pn_age (and pn_custcd, pn_cst),
// runs its query and shows it.
void OpenExamineeChild(QWidget* from, const QString& formName, const ChildExaminee& e,
                       OpenMode mode = OpenMode::KeepOpen);

}  // namespace kit
