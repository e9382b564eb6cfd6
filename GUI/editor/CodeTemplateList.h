// CodeTemplateList: the list an editor's "&Insert Code Template..." shows at the caret, in a
// window of its own kept inside the screen: the templates' names and descriptions. Enter or a
// double click inserts the chosen template's code at the caret as one undo step, the caret at
// the code's caret mark; Escape or leaving the list inserts nothing.
#pragma once

#include <QTreeWidget>

#include "MemoCodeTemplates.h"

class QsciScintilla;

class TCodeTemplateList : public QTreeWidget {
    Q_OBJECT
public:
    // Shown at once over `memo`, the focus in it, the first template selected; it deletes
    // itself when it closes.
    TCodeTemplateList(QsciScintilla *memo, const TMemoCodeTemplates &templates);

    // The chosen row's code into the memo; the list closes.
    void InsertChosen();
    void Dismiss();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QsciScintilla *m_memo;
    TMemoCodeTemplates m_templates;
    bool m_done = false;
};

// A template's name or description as shown and as typed: byte for byte (Latin-1), as the
// editors hold their text, so that a name read with bytes past 0x7F goes back unchanged.
QString template_text(const std::string &bytes);
std::string template_bytes(const QString &text);

// Inserts `code` at the memo's caret as one undo step, the caret at the code's caret mark or
// after it.
void insert_code_template(QsciScintilla *memo, const std::string &code);

// Where the list of `size` goes for a caret at `caret` (screen coordinates, the top of its
// line) on a screen whose free area is `screen`: below the line, or above it when there is no
// room below; always inside the screen.
QRect code_template_list_place(const QRect &screen, QPoint caret, int line_height, QSize size);
