// frmKXFind: the find and replace dialog and the search on an editor's bytes.
#include "frmKXFind.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <Qsci/qsciscintilla.h>

#include "MemoOptions.h"
#include "shell/guiHosts.h"
#include "core/guiInterface.h"
#include "controls/guiComboHistory.h"

namespace {

constexpr const char *kFindCaption = "Find";

// Builds the pattern for every search and replacement. A plain text is escaped first. With whole
// words, a regular expression always gets both edges. A plain text gets an edge only at an end
// that is a word character: "a+" needs a non-word before it but nothing after it. The
// non-capturing group keeps both edges outside an alternation, so in "a|b" they bind to both sides
// rather than only to "a".
QRegularExpression expression_of(const TSearchRequest &request)
{
    QString pattern = request.regular_expression ? request.text
                                                 : QRegularExpression::escape(request.text);
    // A word may not go on before or after the match; an end of a plain text that is no word
    // character needs no such edge ("+=" is a whole word in "a+=b").
    if (request.whole_words) {
        auto word_char = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
        const bool plain = !request.regular_expression && !request.text.isEmpty();
        const bool edge_before = !plain || word_char(request.text.front());
        const bool edge_after = !plain || word_char(request.text.back());
        pattern = (edge_before ? QStringLiteral("(?<!\\w)") : QString()) +
                  QStringLiteral("(?:") + pattern + QStringLiteral(")") +
                  (edge_after ? QStringLiteral("(?!\\w)") : QString());
    }
    // Case-insensitive is the only option ever added.
    QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption;
    if (!request.case_sensitive)
        options |= QRegularExpression::CaseInsensitiveOption;
    return QRegularExpression(pattern, options);
}

// The memo's bytes, one character each.
QString memo_text(QsciScintilla *memo)
{
    // SCI_GETTEXT writes the length's bytes plus a terminating NUL, so the buffer has one byte
    // more. The resize then drops that NUL. Latin-1 gives one QChar per byte, which is what lets a
    // QString index serve as a memo position.
    const long length = memo->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    QByteArray bytes(static_cast<qsizetype>(length) + 1, '\0');
    memo->SendScintilla(QsciScintillaBase::SCI_GETTEXT, static_cast<unsigned long>(length + 1),
                        bytes.data());
    bytes.resize(static_cast<qsizetype>(length));
    return QString::fromLatin1(bytes);
}

// An invalid pattern (or an empty one) is told; true when the request can be searched.
bool usable(const TSearchRequest &request)
{
    // An empty search text is refused without any box.
    if (request.text.isEmpty())
        return false;
    const QRegularExpression expression = expression_of(request);
    // Validity is checked here so that the error box appears before any text is fetched or
    // searched.
    if (expression.isValid())
        return true;
    ShowAppMessageBox("'" + request.text.toStdString() + "' is not a valid regular expression: " +
                          expression.errorString().toStdString(),
                      kFindCaption, kMbOk | kMbIconError);
    return false;
}

void tell_not_found(const TSearchRequest &request)
{
    ShowAppMessageBox("Search string '" + request.text.toStdString() + "' not found",
                      kFindCaption, kMbOk | kMbIconInformation);
}

// Without select, the anchor and caret both go to the match's end. A match at 10 of length 3 gives
// SETSEL(13, 13): the caret stands after the match and nothing is selected.
void select_match(QsciScintilla *memo, const TSearchMatch &match, bool select = true)
{
    const long end = match.start + match.length;
    memo->SendScintilla(QsciScintillaBase::SCI_SETSEL, select ? match.start : end, end);
    memo->SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
}

// The selection as a match, when it is one exactly.
std::optional<TSearchMatch> selected_match(QsciScintilla *memo, const QString &text,
                                           const TSearchRequest &request)
{
    // The search starts at the selection's start, and the match must cover the selection exactly.
    // With a selection of 5..8, a match of 5..9 (a longer greedy match) or one starting at 6 gives
    // nothing.
    const long from = memo->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long to = memo->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND);
    if (to <= from)
        return std::nullopt;
    const std::optional<TSearchMatch> match = find_match(text, from, request);
    if (!match || match->start != from || match->start + match->length != to)
        return std::nullopt;
    return match;
}

} // namespace

// The pattern's validity is checked before the empty-text and range checks, so `error` is set even
// when `from` is out of range. `from` equal to the text's size is allowed, but only an empty match
// could start there.
std::optional<TSearchMatch> find_match(const QString &text, long from,
                                       const TSearchRequest &request, QString *error)
{
    const QRegularExpression expression = expression_of(request);
    if (!expression.isValid()) {
        if (error)
            *error = expression.errorString();
        return std::nullopt;
    }
    if (request.text.isEmpty() || from < 0 || from > text.size())
        return std::nullopt;
    QRegularExpressionMatchIterator it = expression.globalMatch(text, from);
    // Zero-length matches are passed over rather than returned. "x*" over "ab" matches empty at 0,
    // 1 and 2, so the result is nothing; over "axx" the empty match at 0 is skipped and 1..3 is
    // returned.
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedLength() > 0)
            return TSearchMatch{match.capturedStart(), match.capturedLength()};
    }
    return std::nullopt;
}

QString replacement_for(const QString &text, const TSearchMatch &match,
                        const TSearchRequest &request)
{
    // A plain search treats backslashes in the replacement literally.
    if (!request.regular_expression)
        return request.replacement;
    // The match is run again, anchored at its start on the same text, to recover the capture
    // groups that TSearchMatch does not keep.
    const QRegularExpressionMatch found =
        expression_of(request).match(text, match.start, QRegularExpression::NormalMatch,
                                     QRegularExpression::AnchorAtOffsetMatchOption);
    QString out;
    const QString &with = request.replacement;
    // With "(\w+)=(\w+)" on "a=b", the replacement "\2=\1" gives "b=a". A backslash before any
    // other character, or at the very end, is copied as it stands: "\n" stays two characters.
    for (qsizetype i = 0; i < with.size(); ++i) {
        if (with[i] != QLatin1Char('\\') || i + 1 == with.size()) {
            out += with[i];
            continue;
        }
        const QChar next = with[i + 1];
        // QChar::isDigit also accepts digits of other scripts; the upper bound keeps only ASCII
        // '0' to '9'. A group number the pattern lacks captures an empty string.
        if (next.isDigit() && next.unicode() <= '9') {
            out += found.captured(next.unicode() - '0');
            ++i;
        } else if (next == QLatin1Char('\\')) {
            out += next;
            ++i;
        } else {
            out += with[i];
        }
    }
    return out;
}

QString search_start_text(QsciScintilla *memo)
{
    const QString selected = memo->selectedText();
    // A selection that spans lines gives an empty text rather than the selection.
    if (!selected.isEmpty())
        return selected.contains(QLatin1Char('\n')) || selected.contains(QLatin1Char('\r'))
                   ? QString()
                   : selected;
    if (!GlobalMemoSourceOptions().Options[soFindTextAtCursor])
        return {};
    int line = 0, column = 0;
    memo->getCursorPosition(&line, &column);
    const QString text = memo->text(line);
    const auto word_char = [&](int i) {
        return i >= 0 && i < text.size() && (text[i].isLetterOrNumber() || text[i] == QLatin1Char('_'));
    };
    // On "foo bar" with the caret at column 3 (the space), the character before is used and "foo"
    // is found. At column 4 the word is "bar".
    int start = word_char(column) ? column : column - 1;
    if (!word_char(start))
        return {};
    int end = start;
    while (word_char(start - 1))
        --start;
    while (word_char(end + 1))
        ++end;
    return text.mid(start, end - start + 1);
}

namespace {

// The search starts at the selection's end, so a repeated Find Next moves past the current match.
// It never wraps: after the last match it tells "not found".
bool find_and_show(QsciScintilla *memo, const TSearchRequest &request, bool select)
{
    if (!usable(request))
        return false;
    const long from = memo->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND);
    const std::optional<TSearchMatch> match = find_match(memo_text(memo), from, request);
    if (!match) {
        tell_not_found(request);
        return false;
    }
    select_match(memo, *match, select);
    return true;
}

} // namespace

bool search_next(QsciScintilla *memo, const TSearchRequest &request)
{
    return find_and_show(memo, request, GlobalMemoSourceOptions().Options[soSelectFoundText]);
}

// The match found is selected whatever the options say: the next Replace replaces it.
bool replace_and_search_next(QsciScintilla *memo, const TSearchRequest &request)
{
    // A read-only memo is refused without a box and without searching.
    if (!usable(request) || memo->isReadOnly())
        return false;
    const QString text = memo_text(memo);
    // A selection that is not exactly a match is left alone, so the first Replace only finds.
    // After the replacement the caret follows the inserted text, so the search does not look into
    // it.
    if (const std::optional<TSearchMatch> match = selected_match(memo, text, request)) {
        const QByteArray with = replacement_for(text, *match, request).toLatin1();
        memo->SendScintilla(QsciScintillaBase::SCI_REPLACESEL, with.constData());
    }
    return find_and_show(memo, request, true);
}

// Replaced from the end backwards, so that the offsets found stay true.
int replace_all(QsciScintilla *memo, const TSearchRequest &request)
{
    // -1 covers an empty search text as well as an invalid pattern. A read-only memo counts as no
    // replacement.
    if (!usable(request))
        return -1;
    if (memo->isReadOnly())
        return 0;
    const QString text = memo_text(memo);
    std::vector<TSearchMatch> matches;
    // Matches are collected on the unchanged text and do not overlap. Each search resumes at the
    // previous match's end, and a match is never empty, so the loop always advances.
    for (long from = 0;;) {
        const std::optional<TSearchMatch> match = find_match(text, from, request);
        if (!match)
            break;
        matches.push_back(*match);
        from = match->start + match->length;
    }
    if (matches.empty())
        return 0;
    // The begin/end pair makes every replacement a single undo step.
    memo->beginUndoAction();
    // Take matches at 2 and 10, each of length 3, replaced by 5 characters. Replacing at 10 first
    // leaves offset 2 valid; the other order would have moved the second match to 12.
    for (auto it = matches.rbegin(); it != matches.rend(); ++it) {
        // Groups are taken from the unchanged `text`, whose offsets the stored matches refer to.
        const QByteArray with = replacement_for(text, *it, request).toLatin1();
        memo->SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, it->start,
                            it->start + it->length);
        memo->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET,
                            static_cast<unsigned long>(with.size()), with.constData());
    }
    memo->endUndoAction();
    return static_cast<int>(matches.size());
}

// ---- the dialog ------------------------------------------------------------------------------

TfrmFindText::TfrmFindText(QWidget *owner, bool replace, const TSearchRequest &start)
    : QDialog(owner)
{
    setWindowTitle(replace ? tr("Replace Text") : tr("Find Text"));
    setModal(true);
    cbxFind = new QComboBox(this);
    KeepTypedText(cbxFind);
    // Room for a search text of a few words, and the field grows with the dialog.
    cbxFind->setMinimumContentsLength(32);
    cbxFind->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbxFind->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    cbxFind->setEditText(start.text);
    edtReplace = new QLineEdit(start.replacement, this);
    chkCase = new QCheckBox(tr("&Case sensitive"), this);
    chkCase->setChecked(start.case_sensitive);
    chkWholeWords = new QCheckBox(tr("&Whole words only"), this);
    chkWholeWords->setChecked(start.whole_words);
    chkRegularExpression = new QCheckBox(tr("Regular e&xpression"), this);
    chkRegularExpression->setChecked(start.regular_expression);
    btnFindNext = new QPushButton(tr("&Find Next"), this);
    btnReplace = new QPushButton(tr("&Replace"), this);
    btnReplaceAll = new QPushButton(tr("Replace &All"), this);
    btnCancel = new QPushButton(tr("Cancel"), this);
    // Enter in the dialog triggers Find Next.
    btnFindNext->setDefault(true);
    // Each of the three command buttons records its command and accepts. Cancel only rejects, so
    // Chosen() stays None.
    connect(btnFindNext, &QPushButton::clicked, this, [this] { Choose(Command::FindNext); });
    connect(btnReplace, &QPushButton::clicked, this, [this] { Choose(Command::Replace); });
    connect(btnReplaceAll, &QPushButton::clicked, this, [this] { Choose(Command::ReplaceAll); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *fields = new QGridLayout;
    auto *find_label = new QLabel(tr("&Text to find:"), this);
    find_label->setBuddy(cbxFind);
    fields->addWidget(find_label, 0, 0);
    fields->addWidget(cbxFind, 0, 1);
    auto *replace_label = new QLabel(tr("Replace &with:"), this);
    replace_label->setBuddy(edtReplace);
    fields->addWidget(replace_label, 1, 0);
    fields->addWidget(edtReplace, 1, 1);
    fields->setColumnStretch(1, 1);
    auto *options = new QVBoxLayout;
    options->addWidget(chkCase);
    options->addWidget(chkWholeWords);
    options->addWidget(chkRegularExpression);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton *button : {btnFindNext, btnReplace, btnReplaceAll, btnCancel})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(options);
    layout->addLayout(buttons);
    // The replace widgets are always created and only hidden, so Request() reads `edtReplace` in
    // the Find dialog too.
    for (QWidget *part : {static_cast<QWidget *>(replace_label),
                          static_cast<QWidget *>(edtReplace),
                          static_cast<QWidget *>(btnReplace),
                          static_cast<QWidget *>(btnReplaceAll)})
        part->setVisible(replace);
}

// The text the dialog starts with (the word at the caret, the selection or the last search) is
// selected in the field that has the focus, so that typing replaces it.
void TfrmFindText::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    cbxFind->setFocus(Qt::OtherFocusReason);
    // Only an editable combo box has a line edit; without one, nothing is selected.
    if (QLineEdit *line = cbxFind->lineEdit())
        line->selectAll();
}

TSearchRequest TfrmFindText::Request() const
{
    TSearchRequest request;
    request.text = cbxFind->currentText();
    request.replacement = edtReplace->text();
    request.case_sensitive = chkCase->isChecked();
    request.whole_words = chkWholeWords->isChecked();
    request.regular_expression = chkRegularExpression->isChecked();
    return request;
}

// The command is stored before accept(), so Chosen() holds it by the time exec() returns.
void TfrmFindText::Choose(Command command)
{
    m_chosen = command;
    accept();
}
