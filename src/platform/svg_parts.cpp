#include <QXmlStreamReader>
#include <algorithm>

#include "base/log.h"
#include "platform/pooled_threads.h"
#include "platform/vector_image.h"

namespace lyrabee::platform {
namespace {

/// A child of the `<svg>` element, written out again.
struct Element {
  std::string markup;
  /// Its own and those of everything inside it.
  std::vector<std::string> ids;
};

struct Group {
  SvgPart part;
  Element element;
};

std::string Escaped(QStringView text) { return text.toString().toHtmlEscaped().toStdString(); }

std::string StartTag(const QXmlStreamReader& reader, QStringView dropped_attribute = {}) {
  std::string tag = "<" + Escaped(reader.qualifiedName());
  for (const QXmlStreamAttribute& attribute : reader.attributes()) {
    if (attribute.qualifiedName() == dropped_attribute) continue;
    tag += " " + Escaped(attribute.qualifiedName()) + "=\"" + Escaped(attribute.value()) + "\"";
  }
  return tag + ">";
}

SvgData DataAttributes(const QXmlStreamReader& reader) {
  constexpr QStringView kPrefix = u"data-";
  SvgData data;
  for (const QXmlStreamAttribute& attribute : reader.attributes()) {
    const QStringView name = attribute.qualifiedName();
    if (name.startsWith(kPrefix))
      data[name.mid(kPrefix.size()).toString().toStdString()] = attribute.value().toString().toStdString();
  }
  return data;
}

/// Reads from a start tag to its end tag.
Element ReadElement(QXmlStreamReader& reader, QStringView dropped_attribute) {
  Element element;
  for (int depth = 0; !reader.atEnd(); reader.readNext()) {
    if (reader.isStartElement()) {
      element.markup += StartTag(reader, depth++ == 0 ? dropped_attribute : QStringView());
      if (reader.attributes().hasAttribute("id"))
        element.ids.push_back(Escaped(reader.attributes().value("id")));
    } else if (reader.isCharacters() && !reader.isWhitespace()) {
      element.markup += Escaped(reader.text());
    } else if (reader.isEndElement()) {
      element.markup += "</" + Escaped(reader.qualifiedName()) + ">";
      if (--depth == 0) break;
    }
  }
  return element;
}

bool RefersTo(const std::string& markup, const Element& element) {
  return std::any_of(element.ids.begin(), element.ids.end(), [&](const std::string& id) {
    return markup.find("\"#" + id + "\"") != std::string::npos ||
           markup.find("(#" + id + ")") != std::string::npos;
  });
}

/// The markup of the other groups that `user` needs, directly or through each other or the definitions.
std::string BorrowedGroups(const Group& user, const std::string& definitions,
                           const std::vector<Group>& groups) {
  std::vector<const Group*> unused;
  for (const Group& group : groups) {
    if (&group != &user) unused.push_back(&group);
  }
  std::string borrowed;
  for (std::string users = user.element.markup + definitions; !users.empty();) {
    std::string found;
    std::erase_if(unused, [&](const Group* group) {
      const bool needed = RefersTo(users, group->element);
      if (needed) found += group->element.markup;
      return needed;
    });
    borrowed += found;
    users = std::move(found);
  }
  return borrowed;
}

}  // namespace

SvgParts CutIntoParts(const VectorImage& whole) {
  QXmlStreamReader reader(QByteArray::fromStdString(whole.Text()));
  reader.setNamespaceProcessing(false);  // so that xmlns attributes are copied like any other
  if (!reader.readNextStartElement()) return {};

  SvgParts cut{.data = DataAttributes(reader), .parts = {}};
  const std::string root = StartTag(reader);
  std::string definitions;
  std::vector<Group> groups;
  while (reader.readNextStartElement()) {
    const QXmlStreamAttributes attributes = reader.attributes();
    if (reader.qualifiedName() != u"g" || !attributes.hasAttribute("id")) {
      definitions += ReadElement(reader, {}).markup;
      continue;
    }
    SvgPart part{.id = attributes.value("id").toString().toStdString(),
                 .data = DataAttributes(reader),
                 .hidden = attributes.value("display") == u"none",
                 .image = {}};
    groups.push_back({std::move(part), ReadElement(reader, u"display")});
  }
  if (reader.hasError()) log::Error("Cannot cut an SVG picture: {}", reader.errorString().toStdString());

  for (const Group& group : groups) {
    std::string svg = root;
    svg.append("<defs>")
        .append(definitions)
        .append(BorrowedGroups(group, definitions, groups))
        .append("</defs>");
    svg.append(group.element.markup).append("</svg>");
    cut.parts.push_back(group.part);
    cut.parts.back().image = VectorImage::FromText(std::move(svg), VectorImage::Coverage::kLittle);
  }
  // Known before the parts are shown, it lets each be made at its size at once, where a part on the
  // canvas of a whole figure would be taken for a large picture, shown soft and made twice.
  std::vector<VectorImage> images;
  for (const SvgPart& part : cut.parts) images.push_back(part.image);
  StartPooled(
      [images = std::move(images)] {
        for (const VectorImage& image : images) image.FindInk();
      },
      Priority::kBehind);
  return cut;
}

}  // namespace lyrabee::platform
