// Forms are kept one element a line, so that a diff of a changed form shows the
// control that changed.
#include "support/UiFormat.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>

namespace {

TEST(UiFormat, WritesOneElementALineAndKeepsTheTextOfLeaves)
{
    const struct {
        const char* name;
        QByteArray in, out;
    } cases[] = {
        {"nested on one line",
         R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0"><widget class="QWidget" name="W"><property name="geometry"><rect><x>0</x></rect></property></widget></ui>)",
         R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <widget class="QWidget" name="W">
  <property name="geometry">
   <rect>
    <x>0</x>
   </rect>
  </property>
 </widget>
</ui>
)"},
        {"a caption's spaces, line breaks and markup stay",
         "<ui><string>  두 칸\n다음 줄 &amp; &lt;b&gt; </string><string> </string></ui>",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui>\n <string>  두 칸\n다음 줄 &amp; &lt;b&gt; </string>\n"
         " <string> </string>\n</ui>\n"},
        {"an attribute's quote and line break stay",
         R"(<ui><property name="a&quot;b" stdset="0"><string notr="true">x</string></property></ui>)",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui>\n <property name=\"a&quot;b\" stdset=\"0\">\n"
         "  <string notr=\"true\">x</string>\n </property>\n</ui>\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const uiformat::Result r = uiformat::Format(c.in);
        EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
        EXPECT_EQ(r.text.toStdString(), c.out.toStdString());
        EXPECT_EQ(uiformat::Format(r.text).text, r.text) << "formatting twice changes nothing";
    }
    EXPECT_FALSE(uiformat::Format("<ui><widget></ui>").error.isEmpty());
}

TEST(SourceRules, FormsAreOneElementALine)
{
    QStringList notFormatted;
    int forms = 0;
    for (const char* folder : {"app", "screens", "reports"}) {
        QDirIterator it(QStringLiteral(QVS_SOURCE_DIR "/") + QLatin1String(folder), {QStringLiteral("*.ui")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
            const QByteArray text = f.readAll();
            ++forms;
            const uiformat::Result r = uiformat::Format(text);
            if (r.text != text)
                notFormatted << path.mid(int(strlen(QVS_SOURCE_DIR)) + 1) +
                                    (r.error.isEmpty() ? QString() : u' ' + r.error);
        }
    }
    EXPECT_GT(forms, 0);
    EXPECT_TRUE(notFormatted.isEmpty()) << "forms not one element a line (run scripts/format-ui.sh):\n"
                                        << notFormatted.join(u'\n').toStdString();
}

}  // namespace
