// The script engine: names of the context found whatever their case, values both ways, the two
// kinds of errors with the user's line numbers, a runaway script stopped by the watchdog, and
// nothing of the program reachable beyond the context.

#include "platform/script/ScriptEngine.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

// A context of two properties and two methods.
class Context : public vk::ScriptContext {
public:
    QStringList Members() const override
    {
        return { QStringLiteral("Total"), QStringLiteral("Name"), QStringLiteral("Add"),
            QStringLiteral("Fail") };
    }
    bool IsMethod(const QString& name) const override { return name == u"Add" || name == u"Fail"; }
    QVariant Get(const QString& name) override
    {
        return name == u"Total" ? QVariant(total) : QVariant(label);
    }
    void Set(const QString& name, const QVariant& value) override
    {
        if (name == u"Total")
            total = value.toDouble();
        else
            label = value.toString();
    }
    QVariant Call(const QString& name, const QVariantList& arguments) override
    {
        if (name == u"Fail")
            throw vk::OutOfBoundsException(QStringLiteral("no such object"));
        calls += 1;
        return arguments.value(0).toDouble() + arguments.value(1).toDouble();
    }
    double total = 0;
    QString label;
    int calls = 0;
};

class Engine : public ::testing::Test {
protected:
    Engine()
    {
        engine.Context = &context;
        engine.CompilerError = [this](vk::ScriptEngine*, int64_t line, int64_t, const QString& message) {
            compileLine = line;
            compileMessage = message;
        };
        engine.RuntimeError = [this](vk::ScriptEngine*, int64_t line, const vk::RuntimeException& e) {
            runLine = line;
            runMessage = e.Message();
        };
    }
    void run(const char* source)
    {
        engine.Source = QString::fromUtf8(source);
        engine.Run();
    }
    Context context;
    vk::ScriptEngine engine;
    int64_t compileLine = 0, runLine = 0;
    QString compileMessage, runMessage;
};

TEST_F(Engine, TheContextsNamesAnswerInAnyCase)
{
    run("total = add(2, 3);\nNAME = 'x' + TOTAL;\nvar local = Add(1, 1);\nTotal = Total + local;");
    EXPECT_EQ(context.total, 7);
    EXPECT_EQ(context.label, QStringLiteral("x5"));
    EXPECT_EQ(context.calls, 2);
    EXPECT_EQ(runLine + compileLine, 0) << runMessage.toStdString() << compileMessage.toStdString();
    EXPECT_EQ(engine.State(), 2);
}

TEST_F(Engine, ErrorsCarryTheLineTheUserWrote)
{
    run("total = 1;\ntotal = 2;\ntotal = (3;\n");
    EXPECT_EQ(compileLine, 3);
    EXPECT_EQ(context.total, 0) << "a script that does not compile does not run";

    run("total = 1;\nfail();\ntotal = 3;");
    EXPECT_EQ(runLine, 2);
    EXPECT_TRUE(runMessage.contains(QStringLiteral("no such object"))) << runMessage.toStdString();
    EXPECT_EQ(context.total, 1) << "what ran before the error stays done";

    runLine = 0;
    run("total = 1;\n\nnoSuchThing();");
    EXPECT_EQ(runLine, 3);
    run("add = 4;");
    EXPECT_EQ(runLine, 1) << "a method is not a variable";
}

TEST_F(Engine, PrecompileChecksTheSyntaxAndARunRunsTheCompiledScript)
{
    engine.Source = QStringLiteral("total = total + 1;");
    EXPECT_TRUE(engine.Precompile(2));
    EXPECT_EQ(context.total, 0) << "compiling runs nothing";
    engine.Run();
    engine.Run();
    EXPECT_EQ(context.total, 2);
    engine.Source = QStringLiteral("}");
    EXPECT_FALSE(engine.Precompile(2));
    EXPECT_EQ(compileLine, 1);
}

TEST_F(Engine, ARunawayScriptIsStoppedByTheWatchdog)
{
    const int64_t limit = vk::ScriptEngine::TimeLimitMs;
    vk::ScriptEngine::TimeLimitMs = 200;
    run("total = 1;\nwhile (true) {}\n");
    EXPECT_TRUE(engine.Interrupted());
    EXPECT_TRUE(runMessage.contains(QStringLiteral("stopped"))) << runMessage.toStdString();
    EXPECT_EQ(context.total, 1);
    // Catching the stop does not keep a script going.
    run("while (true) { try { while (true) {} } catch (e) { total = total + 1; } }");
    vk::ScriptEngine::TimeLimitMs = limit;
    EXPECT_TRUE(engine.Interrupted());
    EXPECT_LE(context.total, 2);
    // The engine runs the next script as usual.
    run("total = 5;");
    EXPECT_FALSE(engine.Interrupted());
    EXPECT_EQ(context.total, 5);
}

TEST_F(Engine, NothingOfTheProgramIsReachableButTheContext)
{
    for (const char* probe : { "Qt", "console", "require", "XMLHttpRequest", "print", "gc" }) {
        run(QByteArray(QByteArray("name = typeof ") + probe + ";").constData());
        EXPECT_EQ(context.label, QStringLiteral("undefined")) << probe;
    }
}

} // namespace
