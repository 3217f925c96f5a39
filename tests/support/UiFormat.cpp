/*
 * Reads a form's XML token by token and writes it out again with one space of indentation per
 * level, so that layout whitespace comes from the writer and not from the input. Text is held in
 * `pending` until the next start or end tag shows whether it is content. The result carries either
 * the formatted bytes or an error text with its line.
 */
#include "support/UiFormat.h"

#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace uiformat {

Result Format(const QByteArray& form)
{
    QXmlStreamReader in(form);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter w(&buffer);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(1);

    // Text held until it is known whether its element is a leaf: whitespace
    // before a child element is layout, whitespace up to the end tag is content.
    QString pending;
    bool hasPending = false;
    QList<bool> hasChildren;  // one flag per open element
    while (!in.atEnd()) {
        switch (in.readNext()) {
            case QXmlStreamReader::StartDocument:
                w.writeStartDocument();
                break;
            case QXmlStreamReader::StartElement:
                // Blank text before a child is dropped: in "<a> <b> </b></a>" the space before <b>
                // goes, while the one inside <b> is kept at its end tag.
                if (hasPending && !pending.trimmed().isEmpty())
                    w.writeCharacters(pending);
                hasPending = false;
                pending.clear();
                // The flag set is the parent's, so it must come before this element's own is
                // appended. The root has no parent.
                if (!hasChildren.isEmpty())
                    hasChildren.last() = true;
                hasChildren.append(false);
                w.writeStartElement(in.qualifiedName().toString());
                for (const QXmlStreamAttribute& a : in.attributes())
                    w.writeAttribute(a.qualifiedName().toString(), a.value().toString());
                break;
            case QXmlStreamReader::Characters:
                if (in.isCDATA()) {
                    w.writeCDATA(in.text().toString());
                } else {
                    // Appended, since the reader may hand over one run of text in several pieces.
                    pending += in.text();
                    hasPending = true;
                }
                break;
            case QXmlStreamReader::EndElement:
                // A leaf keeps even blank text; an element with children keeps only text that is
                // not blank. Without any text nothing is written, so the writer can close the
                // element as an empty tag.
                if (hasPending && (!hasChildren.last() || !pending.trimmed().isEmpty()))
                    w.writeCharacters(pending);
                hasChildren.removeLast();
                hasPending = false;
                pending.clear();
                w.writeEndElement();
                break;
            case QXmlStreamReader::Comment:
                w.writeComment(in.text().toString());
                break;
            case QXmlStreamReader::EndDocument:
                w.writeEndDocument();
                break;
            default:
                break;
        }
    }
    // The loop also ends on malformed input, so what was written up to then is discarded here.
    if (in.hasError())
        return {{}, QStringLiteral("%1 (line %2)").arg(in.errorString()).arg(in.lineNumber())};
    if (!out.endsWith('\n'))
        out += '\n';
    return {out, {}};
}

}  // namespace uiformat
