#pragma once

// What a supplier's selection library answers (fans, coils, heat recovery,
// rotors) is read through one checker before a section takes any of it:
// every figure must be there, be a number and be finite. The first one that
// is not refuses the whole answer; the section then keeps its selection and
// figures as they were, and the box names the supplier and what was wrong.

#include <QString>

#include <cstddef>
#include <initializer_list>

namespace zolva::sections {

class SupplierReply {
public:
    explicit SupplierReply(QString supplier = QString()) : m_supplier(std::move(supplier)) {}

    // A figure of a text answer: the number its text starts with (a decimal
    // point, an exponent). An empty text is a figure the library leaves out
    // and reads 0; a text that starts with no number, or a number no double
    // holds, refuses the answer and reads 0.
    double Number(const QString &text, const char *field);
    // The same for a figure the answer must carry: an empty text means the
    // answer was cut short.
    double Required(const QString &text, const char *field);
    // A figure of a record answer, as it is when finite.
    double Figure(double value, const char *field);
    // Every figure of a record answer finite; false refuses the answer.
    bool Figures(std::initializer_list<double> values, const char *what);
    bool Figures(const double *values, std::size_t count, const char *what);
    // The answer ends before all it announced.
    void Cut(const char *what);
    // The answer as a whole cannot be read (`what` says why).
    void Unreadable(const QString &what);

    bool Refused() const { return m_refused; }
    QString Supplier() const { return m_supplier; }
    // "<supplier>: the reply ... cannot be read (<what>) ..." in the user's language.
    QString Message() const;

private:

    QString m_supplier;
    QString m_what;
    bool m_refused = false;
};

} // namespace zolva::sections
