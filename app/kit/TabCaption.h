#pragma once
// A tab's caption written without repainting the page under the tabs.
class QString;
class QTabWidget;

namespace kit {

// Sets the caption of tab `index`. A tab widget answers any change of its tab bar
// by laying itself out and repainting the whole widget, the page with its list
// included; when the tabs keep their size, only the bar repaints. Tabs of another
// size are laid out as QTabWidget::setTabText lays them out.
void SetTabCaption(QTabWidget* tabs, int index, const QString& caption);

}  // namespace kit
