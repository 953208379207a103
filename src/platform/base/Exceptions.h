#pragma once

// The runtime-exception family of the platform the program is written against. Every kind
// keeps its own class so that handlers and the error logger can tell them apart; all of them
// derive from RuntimeException, which is what VK_CATCH catches.

#include <QString>

#include <exception>
#include <string>

namespace vk {

class RuntimeException : public std::exception {
public:
    RuntimeException() = default;
    explicit RuntimeException(QString message, int errorNumber = 0);
    ~RuntimeException() override = default;

    const QString& Message() const { return mMessage; }
    int ErrorNumber() const { return mErrorNumber; }
    // The class name, as the platform reports it ("NilObjectException" ...).
    virtual const char* kindName() const { return "RuntimeException"; }
    const char* what() const noexcept override;

private:
    QString mMessage;
    int mErrorNumber = 0;
    mutable std::string mWhat;
};

#define VK_DECLARE_EXCEPTION(Name, Base)                                              \
    class Name : public Base {                                                        \
    public:                                                                           \
        using Base::Base;                                                             \
        const char* kindName() const override { return #Name; }                       \
    };

VK_DECLARE_EXCEPTION(NilObjectException, RuntimeException)
VK_DECLARE_EXCEPTION(IllegalCastException, RuntimeException)
VK_DECLARE_EXCEPTION(StackOverflowException, RuntimeException)
VK_DECLARE_EXCEPTION(TypeMismatchException, RuntimeException)
VK_DECLARE_EXCEPTION(OutOfBoundsException, RuntimeException)
VK_DECLARE_EXCEPTION(EndException, RuntimeException)
VK_DECLARE_EXCEPTION(IOException, RuntimeException)
VK_DECLARE_EXCEPTION(XMLException, RuntimeException)
VK_DECLARE_EXCEPTION(UnsupportedFormatException, RuntimeException)
VK_DECLARE_EXCEPTION(UnsupportedOperationException, RuntimeException)
VK_DECLARE_EXCEPTION(InvalidArgumentException, RuntimeException)
VK_DECLARE_EXCEPTION(OutOfMemoryException, RuntimeException)
VK_DECLARE_EXCEPTION(KeyNotFoundException, RuntimeException)
VK_DECLARE_EXCEPTION(FunctionNotFoundException, RuntimeException)
VK_DECLARE_EXCEPTION(ThreadAccessingUIException, RuntimeException)

#undef VK_DECLARE_EXCEPTION

} // namespace vk
