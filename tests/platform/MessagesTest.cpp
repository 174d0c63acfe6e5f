/*
 * Checks message boxes, window messages and error texts without showing a window. While a recorder
 * lives, it receives what MessageBox, SendMessage and PostMessage raise, answers in the user's
 * place and keeps entries to compare afterwards. A MessageHold delays boxes raised on its own
 * thread, so these tests look at the recorder both before and after the hold ends. Recorders and
 * holds work by scope, which makes the order of construction and destruction part of what is
 * tested.
 */
#include "platform/Messages.h"
#include "platform/Notifier.h"
#include "platform/Result.h"

#include <gtest/gtest.h>

#include <thread>

using namespace zolva::platform;

TEST(Messages, RecorderAnswersFromItsQueueThenByDefault)
{
    MessageRecorder rec;
    rec.queueAnswer(IDNO);
    // The single queued answer is used up here. The next two boxes find the queue empty and get a
    // default that depends on their buttons: IDYES for MB_YESNO, IDOK for MB_OK.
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
        // The inner recorder takes the box alone. The check on outer below would fail if the box
        // had reached both, or if the end of this block did not hand boxes back to outer.
        EXPECT_EQ(inner.texts(), QStringList{QStringLiteral("inner")});
    }
    MessageBox(QStringLiteral("outer"));
    EXPECT_EQ(outer.texts(), QStringList{QStringLiteral("outer")});
}

// Boxes raised under a hold wait for the last hold to end and come in the
// order they were raised, captions and icons kept; a question cannot wait:
// what was held before it comes first, then the question with its answer.
TEST(Messages, HeldBoxesComeInOrderWhenTheLastHoldEnds)
{
    MessageRecorder rec;
    // Answers are used in the order boxes are shown, not raised: "first" and "second" take the two
    // IDOK, which leaves IDNO for the question.
    for (int answer : {IDOK, IDOK, IDNO}) // the held boxes are shown first
        rec.queueAnswer(answer);
    {
        MessageHold outer;
        {
            MessageHold inner;
            EXPECT_EQ(MessageBox(QStringLiteral("first"), MB_ICONERROR, QStringLiteral("OLE DB Error Message")), IDOK);
            MessageBox(QStringLiteral("second"));
        }
        EXPECT_TRUE(rec.texts().isEmpty()) << "the outer hold still holds";
        EXPECT_EQ(MessageBox(QStringLiteral("go on?"), MB_YESNO), IDNO);
        // The question pushed out the two held boxes although outer has not ended. The hold itself
        // goes on, so "third" waits again.
        EXPECT_EQ(rec.texts(), (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("go on?")}));
        MessageBox(QStringLiteral("third"));
        outer.release();
        // The second call must not show "third" again, and neither must the destructor at the end
        // of the block. "after" is raised inside the block but already goes straight through.
        outer.release(); // ends once
        EXPECT_EQ(rec.texts().size(), 4);
        MessageBox(QStringLiteral("after"));
    }
    EXPECT_EQ(rec.texts(), (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("go on?"),
                                        QStringLiteral("third"), QStringLiteral("after")}));
    const auto e = rec.entries();
    EXPECT_EQ(e[0].caption, QStringLiteral("OLE DB Error Message"));
    EXPECT_EQ(e[0].flags, unsigned(MB_ICONERROR));
    EXPECT_EQ(e[1].caption, defaultCaption());
}

// A hold belongs to its thread: another thread's boxes are shown at once.
TEST(Messages, AHoldHoldsOnlyItsOwnThreadsBoxes)
{
    MessageRecorder rec;
    MessageHold hold;
    MessageBox(QStringLiteral("held"));
    // Joining at once fixes the order: the other thread's box is recorded before the hold is
    // released below.
    std::thread([] { MessageBox(QStringLiteral("other thread")); }).join();
    EXPECT_EQ(rec.texts(), QStringList{QStringLiteral("other thread")});
    hold.release();
    EXPECT_EQ(rec.texts(), (QStringList{QStringLiteral("other thread"), QStringLiteral("held")}));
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
    // The resolver is shared by the whole process. Its empty text for ids other than 5 is what
    // makes id 6 come out as "#6".
    zolva::setErrorTextResolver([](int id) { return id == 5 ? QStringLiteral("Portata %1 fuori campo %2-%3") : QString(); });
    zolva::Result<int> r = zolva::Error::byId(5, {QStringLiteral("12500"), QStringLiteral("1000"), QStringLiteral("10000")});
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().message(), QStringLiteral("Portata 12500 fuori campo 1000-10000"));
    EXPECT_EQ(zolva::Error::byId(6).message(), QStringLiteral("#6"));
    // Takes the resolver away again so that it does not reach into later tests.
    zolva::setErrorTextResolver({});
    zolva::Result<int> good = 3;
    EXPECT_EQ(good.valueOr(0), 3);
}
