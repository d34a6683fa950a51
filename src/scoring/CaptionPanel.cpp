#include "scoring/CaptionPanel.h"

#include <QPainter>

CaptionPanel::CaptionPanel(QWidget* parent, Qt::Alignment alignment)
    : QFrame(parent), m_alignment(alignment) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
}

void CaptionPanel::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
}

void CaptionPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (m_caption.isEmpty())
        return;
    QPainter p(this);
    const QRect r = contentsRect().adjusted(4, 0, -4, 0);
    // Trailing blanks keep their width, as they move the text away from the edge.
    QString text = m_caption;
    for (qsizetype i = text.size() - 1; i >= 0 && text[i] == QLatin1Char(' '); --i)
        text[i] = QChar(0x00A0); // a text layout drops plain trailing blanks
    p.drawText(r, static_cast<int>(m_alignment | Qt::AlignVCenter), text);
}
