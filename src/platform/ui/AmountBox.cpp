#include "platform/ui/AmountBox.h"

#include "platform/db/Digits.h"
#include "platform/ui/DigitKeys.h"
#include "platform/ui/PasteGuard.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace ui {

using shared::Money;

namespace {
// Every prefix of an amount matches whole, so a box takes each key that can continue one.
QString amountKeys(bool negative) { return negative ? QStringLiteral("-?[0-9]*(\\.[0-9]{0,2})?") : QStringLiteral("[0-9]*(\\.[0-9]{0,2})?"); }
} // namespace

bool amountKeyFits(const QLineEdit *box, const QString &keyText)
{
    QString wouldBe = box->text();
    const bool selected = box->hasSelectedText();
    wouldBe.replace(selected ? box->selectionStart() : box->cursorPosition(), selected ? int(box->selectedText().size()) : 0,
                    shared::asciiDigits(keyText));
    static const QRegularExpression keys(QRegularExpression::anchoredPattern(amountKeys(false)));
    return keys.match(wouldBe).hasMatch();
}

AmountBox::AmountBox(QLineEdit *box, const Options &options) : QObject(box), box_(box), options_(options)
{
    setObjectName(QStringLiteral("AmountBox"));
    // The box takes each key that can continue an amount and refuses the others as they are typed.
    box->setValidator(new DigitKeys(amountKeys(options.negative), box));
    if (options.maxLength > 0)
        box->setMaxLength(options.maxLength);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->installEventFilter(this);
    connect(box, &QLineEdit::textEdited, this, [this] { emit edited(value()); });
    guardPastes(box, [this](const QString &wouldBe) { return pasted(wouldBe); });
}

PasteVerdict AmountBox::pasted(const QString &wouldBe) const
{
    const QString name = boxName(box_);
    const Typed<Money> amount = readAmount(wouldBe, name, BlankIs::Zero, options_.negative);
    if (!amount)
        return {{}, amount.refusal};
    const QString mapped = shared::asciiDigits(wouldBe).trimmed();
    // The amount as the box's keys would have typed it: ASCII digits, no grouping, no plus sign.
    const QString keys = mapped.isEmpty() ? QString() : amount->plainText();
    if (const QString tooLong = lengthRefusal(name, keys, options_.maxLength); !tooLong.isEmpty())
        return {{}, tooLong};
    return {keys, {}};
}

AmountBox *AmountBox::attach(QLineEdit *box, const Options &options)
{
    if (AmountBox *existing = of(box))
        return existing;
    return new AmountBox(box, options);
}

AmountBox *AmountBox::of(const QLineEdit *box)
{
    return box ? box->findChild<AmountBox *>(QStringLiteral("AmountBox"), Qt::FindDirectChildrenOnly) : nullptr;
}

Money AmountBox::value() const
{
    const auto typed = readAmount(box_->text(), QString(), BlankIs::Zero, readsNegative());
    return typed ? *typed : Money();
}

Typed<Money> AmountBox::read() const { return readAmount(box_->text(), boxName(box_), BlankIs::Zero, readsNegative()); }

QString AmountBox::text(Money amount) const
{
    if (options_.blankZero && amount.isZero())
        return {};
    return amount.format(options_.format);
}

void AmountBox::show(Money amount)
{
    const QSignalBlocker block(box_);
    box_->setText(text(amount));
}

void AmountBox::clear()
{
    const QSignalBlocker block(box_);
    box_->clear();
}

bool AmountBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == box_ && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            // A text that is not an amount stays as typed: the save refuses it, naming the box.
            const auto amount = read();
            if (amount) {
                if (!box_->isReadOnly() && box_->text() != text(*amount))
                    show(*amount);
                emit left(*amount);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
