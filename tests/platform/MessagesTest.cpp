#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "platform/Result.h"

#include <gtest/gtest.h>

using namespace zolva::platform;

TEST(Messages, RecorderAnswersFromItsQueueThenByDefault)
{
    MessageRecorder rec;
    rec.queueAnswer(IDNO);
    EXPECT_EQ(MessageBox(QStringLiteral("save?"), MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(MessageBox(QStringLiteral("again?"), MB_YESNO), IDYES);
    EXPECT_EQ(MessageBox(QStringLiteral("done"), MB_OK, QStringLiteral("Cap")), IDOK);
    auto e = rec.entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].caption, defaultCaption());
    EXPECT_EQ(e[0].flags, unsigned(MB_YESNOCANCEL | MB_ICONQUESTION));
    EXPECT_EQ(e[2].caption, QStringLiteral("Cap"));
}

TEST(Messages, NestedRecordersRestoreThePreviousSink)
{
    MessageRecorder outer;
    {
        MessageRecorder inner;
        MessageBox(QStringLiteral("inner"));
        EXPECT_EQ(inner.texts(), QStringList{QStringLiteral("inner")});
    }
    MessageBox(QStringLiteral("outer"));
    EXPECT_EQ(outer.texts(), QStringList{QStringLiteral("outer")});
}

TEST(Notifier, SendsAndPostsAreRecordedApart)
{
    NotifierRecorder rec;
    rec.setSendAnswer(7);
    EXPECT_EQ(SendMessage(Window::MainFrame, 1029), 7);
    PostMessage(Window::Document, WM_USER + 47, 1, 2);
    auto e = rec.entries();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_FALSE(e[0].posted);
    EXPECT_TRUE(e[1].posted);
    EXPECT_EQ(rec.find(WM_USER + 47).size(), 1u);
    EXPECT_EQ(WindowMessageEvent::typeFor(WM_USER + 0x36), QEvent::Type(QEvent::User + 0x36));
}

TEST(Result, ErrorMessageFillsArgumentsAndResolvesIds)
{
    zolva::setErrorTextResolver([](int id) { return id == 5 ? QStringLiteral("Portata %1 fuori campo %2-%3") : QString(); });
    zolva::Result<int> r = zolva::Error::byId(5, {QStringLiteral("12500"), QStringLiteral("1000"), QStringLiteral("10000")});
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().message(), QStringLiteral("Portata 12500 fuori campo 1000-10000"));
    EXPECT_EQ(zolva::Error::byId(6).message(), QStringLiteral("#6"));
    zolva::setErrorTextResolver({});
    zolva::Result<int> good = 3;
    EXPECT_EQ(good.valueOr(0), 3);
}
