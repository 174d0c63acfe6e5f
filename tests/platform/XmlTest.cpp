#include "platform/XmlDocumentWrapper.h"
#include "platform/XmlWriter.h"
#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {
const char *kProject = R"(<?xml version="1.0" encoding="UTF-8"?>
<VyxProject xmlns:q="urn:q" version="2">
  <q:Header name="Offerta" id="7">Città 日</q:Header>
  <Units>
    <Unit code="A1"><Size>12</Size></Unit>
    <Unit code="B2"><Size>14</Size>text<!--c--></Unit>
  </Units>
</VyxProject>)";
}

TEST(XmlWrappers, ReadNodesTextsAndAttributes)
{
    CXmlDocumentWrapper doc;
    ASSERT_TRUE(doc.LoadXml(QString::fromUtf8(kProject)));
    CXmlNodeWrapper root(doc.GetDocumentElement());
    EXPECT_EQ(root.GetName(), QStringLiteral("VyxProject"));
    EXPECT_EQ(root.GetNodeTypeString(), QStringLiteral("element"));
    CXmlNodeWrapper header(root.GetChild(0));
    EXPECT_EQ(header.GetName(), QStringLiteral("Header")); // base name, no prefix
    // Texts pass through Windows-1252: what it lacks reads as "?".
    EXPECT_EQ(header.GetText(), QString::fromUtf8("Città ?"));
    ASSERT_EQ(header.GetAttributeCount(), 2);
    EXPECT_EQ(header.GetAttributeName(0), QStringLiteral("id"));
    EXPECT_EQ(header.GetAttributeValue(0), QStringLiteral("7"));
    EXPECT_EQ(header.GetAttributeName(5), QString());

    CXmlNodeWrapper second(root.FindNode(QStringLiteral("Units/Unit[2]")));
    ASSERT_TRUE(second.IsValid());
    EXPECT_EQ(second.GetChildCount(), 3); // element, text and comment alike
    EXPECT_EQ(CXmlNodeWrapper(second.GetChild(1)).GetNodeTypeString(), QStringLiteral("text"));
    EXPECT_EQ(CXmlNodeWrapper(second.GetPrevSibling()).GetXml(), QStringLiteral("<Unit code=\"A1\"><Size>12</Size></Unit>"));
    EXPECT_EQ(CXmlNodeWrapper(second.GetParent()).GetName(), QStringLiteral("Units"));
}

TEST(XmlWrappers, FindNodeExpressions)
{
    CXmlDocumentWrapper doc;
    ASSERT_TRUE(doc.LoadXml(QString::fromUtf8(kProject)));
    CXmlNodeWrapper root(doc.GetDocumentElement());
    const std::pair<const char *, const char *> found[] = {
        {"//Unit[@code='B2']/Size", "14"},
        {"/VyxProject/Units/Unit/Size", "12"},
        {"Units/Unit[Size='14']/@code", "B2"},
        {"//Size[text()=\"12\"]", "12"},
        {"Units/*[1]/Size", "12"},
        {"@version", "2"},
        {"Units/Unit/..", "1214text"},
    };
    for (const auto &[expr, text] : found) {
        CXmlNodeWrapper n(root.FindNode(QString::fromLatin1(expr)));
        ASSERT_TRUE(n.IsValid()) << expr;
        EXPECT_EQ(n.GetText(), QString::fromLatin1(text)) << expr;
    }
    for (const char *expr : {"Units/Missing", "//Unit[@code='Z9']", "Units/Unit[", "Units/Unit[@code=B2]"})
        EXPECT_TRUE(root.FindNode(QString::fromLatin1(expr)).isNull()) << expr;
}

TEST(XmlWrappers, EmptyWrappersAnswerNothing)
{
    CXmlNodeWrapper none;
    EXPECT_EQ(none.GetName(), QString());
    EXPECT_EQ(none.GetText(), QString());
    EXPECT_EQ(none.GetAttributeCount(), 0);
    EXPECT_EQ(none.GetChildCount(), 0);
    EXPECT_TRUE(none.GetChild(0).isNull());
    EXPECT_TRUE(none.FindNode(QStringLiteral("a")).isNull());
    CXmlDocumentWrapper doc;
    EXPECT_FALSE(doc.LoadXml(QStringLiteral("<a><b></a>")));
    doc.Detach();
    EXPECT_TRUE(doc.GetDocumentElement().isNull());
    EXPECT_FALSE(doc.Save(QStringLiteral("/tmp/never.xml")));
}

TEST(XmlWrappers, SaveGoesBackToTheLoadedFile)
{
    zolva::test::TempDir dir;
    const QString path = dir.file(QStringLiteral("p.xml"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<a><b>1</b></a>");
    f.close();
    CXmlDocumentWrapper doc;
    ASSERT_TRUE(doc.Load(path));
    CXmlNodeWrapper root(doc.GetDocumentElement());
    QDomDocument owner = root.GetOwnerDocument();
    QDomElement c = owner.createElement(QStringLiteral("c"));
    root.ReplaceNode(root.GetChild(0), c);
    ASSERT_TRUE(doc.Save());
    CXmlDocumentWrapper again;
    ASSERT_TRUE(again.Load(path));
    EXPECT_EQ(CXmlNodeWrapper(again.GetDocumentElement()).GetXml(), QStringLiteral("<a><c/></a>"));
}

TEST(XmlWriter, WritesLinesTabsAndReversedAttributes)
{
    zolva::test::TempDir dir;
    const QString path = dir.file(QStringLiteral("out.xml"));
    {
        CXmlWriter w(path);
        w.AddAttribute(QStringLiteral("x"), QStringLiteral("1"));
        w.AddAttribute(QStringLiteral("y"), QStringLiteral("2"));
        w.OpenElement(QStringLiteral("A"));
        w.WriteElement(QStringLiteral("B"), QString::fromUtf8("v è"));
        w.WriteComment(QStringLiteral("note"));
        w.CloseElement();
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n"
                                      "<A y=\"2\" x=\"1\">\r\n"
                                      "\t<B>v \xc3\xa8</B>\r\n"
                                      "\t<!--note-->\r\n"
                                      "</A>"));
    testing::internal::CaptureStdout();
    CXmlWriter bad(dir.file(QStringLiteral("no/dir/out.xml")));
    bad.OpenElement(QStringLiteral("A"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Unable to open output file\n");
    EXPECT_FALSE(bad.IsOpen());
}
