#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

class QWidget;

// No error ends the program. Every handler of a form (buttons, menu and toolbar commands, list
// double-clicks, pickers, the sign-in and lock screens) is connected through ui::connect, which
// runs it under a guard: a db::Error or any other exception it raises stops the handler, the
// hourglass and progress texts are put back, and the clerk is told through the prompt which
// handler failed and why. The program's application object (ui::Application) catches whatever
// still reaches Qt's event loop the same way.
namespace ui {

// The clerk's name of a handler's sender: its caption and where it sits, such as
// "Search" (frmMedicare.cmdSearch_0); empty for no sender.
QString describeHandler(const QObject *sender);

// The message of an error that stopped a handler: "<what> could not be completed." followed by
// the error's own text (the server's message for a database error).
QString handlerErrorText(const QString &what, const QString &message);

// Shows the exception `error` (a db::Error, another std::exception or anything else) that
// stopped the handler `what`: title "Error", critical icon, the text of handlerErrorText. The
// hourglass is taken down and the reset hooks run first, so the window is usable again.
void reportHandlerError(std::exception_ptr error, const QString &what, QWidget *parent = nullptr);

// A form's own wording for a failed step: `text` followed by the error's own text, under `title`.
struct Failure {
    QString text;
    QString title = QStringLiteral("Error");
};
// Shows the exception `error` with the form's wording, after the same clean-up.
void reportFailure(std::exception_ptr error, const Failure &failure, QWidget *parent = nullptr);

// Runs after an error stopped a handler, before its message shows: a window clears its progress
// text ("Loading List...") here. The hook is dropped with its owner.
void onHandlerError(QObject *owner, std::function<void()> reset);

// Runs `handler`; an exception it raises is reported as above and goes no further. Answers
// whether the handler ran to its end.
template <typename F>
bool guard(const QString &what, F &&handler, QWidget *parent = nullptr)
{
    std::exception_ptr error;
    try {
        std::forward<F>(handler)();
        return true;
    } catch (...) {
        error = std::current_exception();
    }
    reportHandlerError(error, what, parent);
    return false;
}

// The same, the error told in the form's own words.
template <typename F>
bool guard(const Failure &failure, F &&handler, QWidget *parent = nullptr)
{
    std::exception_ptr error;
    try {
        std::forward<F>(handler)();
        return true;
    } catch (...) {
        error = std::current_exception();
    }
    reportFailure(error, failure, parent);
    return false;
}

namespace detail {

template <typename>
struct SignalTraits;
template <typename C, typename R, typename... A>
struct SignalTraits<R (C::*)(A...)> {
    using Arguments = std::tuple<A...>;
};
template <typename C, typename R, typename... A>
struct SignalTraits<R (C::*)(A...) const> {
    using Arguments = std::tuple<A...>;
};

// Calls a slot as Qt does: with as many of the signal's leading arguments as it takes.
template <typename Call, typename Tuple, typename Seq>
struct TakesPrefix;
template <typename Call, typename Tuple, std::size_t... I>
struct TakesPrefix<Call, Tuple, std::index_sequence<I...>> : std::is_invocable<Call, std::tuple_element_t<I, Tuple>...> {};

template <typename Call, typename Tuple, std::size_t N = std::tuple_size_v<Tuple>>
constexpr std::size_t longestPrefix()
{
    if constexpr (TakesPrefix<Call, Tuple, std::make_index_sequence<N>>::value)
        return N;
    else if constexpr (N == 0)
        static_assert(N != 0, "the slot cannot be called with the signal's arguments");
    else
        return longestPrefix<Call, Tuple, N - 1>();
}

template <typename Call, typename Tuple, std::size_t... I>
void callWith(Call &call, Tuple &args, std::index_sequence<I...>)
{
    std::invoke(call, std::get<I>(args)...);
}

// A member function bound to its object, so it is called like any other slot.
template <typename Receiver, typename Method>
struct BoundMethod {
    Receiver *receiver;
    Method method;
    template <typename... A>
    auto operator()(A &&...args) const -> decltype(std::invoke(method, receiver, std::forward<A>(args)...))
    {
        return std::invoke(method, receiver, std::forward<A>(args)...);
    }
};

QWidget *promptParent(const QObject *context, const QObject *sender);

template <typename Call, typename Arguments>
struct GuardedSlot;
template <typename Call, typename... A>
struct GuardedSlot<Call, std::tuple<A...>> {
    Call call;
    QPointer<const QObject> sender;
    QPointer<const QObject> context;

    void operator()(A... args)
    {
        std::exception_ptr error;
        try {
            auto given = std::tie(args...);
            callWith(call, given, std::make_index_sequence<longestPrefix<Call &, decltype(given)>()>());
            return;
        } catch (...) {
            error = std::current_exception();
        }
        reportHandlerError(error, describeHandler(sender.data()), promptParent(context.data(), sender.data()));
    }
};

} // namespace detail

// QObject::connect with the slot run under the guard. The slot is a member function of
// `receiver` or a function object that `receiver` scopes (it is dropped with it); like Qt, it may
// take fewer arguments than the signal gives.
template <typename Sender, typename Signal, typename Receiver, typename Slot>
QMetaObject::Connection connect(Sender *sender, Signal signal, Receiver *receiver, Slot slot, Qt::ConnectionType type = Qt::AutoConnection)
{
    static_assert(std::is_base_of_v<QObject, std::remove_const_t<Receiver>>, "the receiver must be a QObject");
    using Arguments = typename detail::SignalTraits<Signal>::Arguments;
    if constexpr (std::is_member_function_pointer_v<Slot>) {
        using Call = detail::BoundMethod<Receiver, Slot>;
        return QObject::connect(sender, signal, receiver,
                                detail::GuardedSlot<Call, Arguments>{Call{receiver, slot}, sender, receiver}, type);
    } else {
        return QObject::connect(sender, signal, receiver, detail::GuardedSlot<Slot, Arguments>{std::move(slot), sender, receiver},
                                type);
    }
}

} // namespace ui
