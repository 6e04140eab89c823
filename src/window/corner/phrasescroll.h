#pragma once

#include <QScrollArea>

namespace window {

// The voice page's list of phrases, scrolled. Qt's own accessible scroll area counts its scroll
// bars only while they are visible, and hands out a child past its end to a client that asks by
// the count it read before the page was hidden (a screen reader walking the tree as the page
// changes): Qt 6.4 then reads past its list and the program ends. This one tells assistive
// technology of its child widgets as a plain widget does, the same ones shown or hidden.
class PhraseScroll : public QScrollArea {
    Q_OBJECT
public:
    explicit PhraseScroll(QWidget *parent = nullptr);
};

}  // namespace window
