/*
 * Builds gadgets and screens from skin XML files. In a panel file each element is read into a
 * kui_TSkinElement, passed to the factory registered for its tag name, and then given the
 * attributes every gadget shares; elements nested inside it are built with that gadget as their
 * parent. A screen file only names panels, which it looks up through kui_GUI::GetPanel, so a panel
 * must already be loaded for a screen to get it. Button links are queued in the shared GUI state
 * by kui_RecordLink and applied, then emptied, by kui_ResolveLinks.
 */
#include "frontend/gui/skin_reader.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "frontend/gui/button.h"
#include "frontend/gui/gadget_types.h"
#include "frontend/gui/gui_state.h"
#include "frontend/gui/skin_file.h"
#include "frontend/gui/table.h"
#include "locale/locale.h"
#include "platform/debug_output.h"
#include "platform/dir_listing.h"
#include "platform/file_system.h"

namespace {

kui_TSkinElement ReadElement(xmlTextReaderPtr r, kui_TGadget* parent) {
  kui_TSkinElement e;
  // The text attribute is a locale key, looked up here; when it is empty, the element's text keeps
  // its default.
  e.name = XmlAttribute(r, "name");
  e.x = kui_ToInt(XmlAttribute(r, "x"));
  e.y = kui_ToInt(XmlAttribute(r, "y"));
  e.w = kui_ToInt(XmlAttribute(r, "w"));
  e.h = kui_ToInt(XmlAttribute(r, "h"));
  const std::string key = XmlAttribute(r, "text");
  if (!key.empty()) e.text = TLocale::getText(key);
  e.parent = parent;
  // The reader stays on this element, so a factory can read attributes of its own kind, as
  // kui_MakeSlider does.
  e.reader = r;
  return e;
}

// The colours an element names are its own: the skin colours set later pass them by.
void NoteOwnColours(kui_TGadget* g, xmlTextReaderPtr r) {
  if (kui_HasAttribute(r, "colour")) g->gOwnColours |= kui_TGadget::OWN_COLOUR;
  if (kui_HasAttribute(r, "textcolour")) g->gOwnColours |= kui_TGadget::OWN_TEXTCOLOUR;
  if (kui_HasAttribute(r, "alpha")) g->gOwnColours |= kui_TGadget::OWN_ALPHA;
}

// The attributes every element may carry. A table's go to the rows of its first column.
void ApplyCommonAttributes(kui_TGadget* g, xmlTextReaderPtr r) {
  // For a table, column 0 sends the values to its first column's rows; -1 sends them to the gadget
  // itself.
  const int column = dynamic_cast<kui_TTable*>(g) ? 0 : -1;
  if (kui_HasAttribute(r, "colour")) g->HexColour(XmlAttribute(r, "colour"), 0, column);
  if (kui_HasAttribute(r, "textcolour")) g->HexTextColour(XmlAttribute(r, "textcolour"), 0, column);
  if (kui_HasAttribute(r, "alpha")) g->SetAlpha(kui_ToFloat(XmlAttribute(r, "alpha")), 0, column);
  // Recorded after the values are applied, so a later kui_SetSkinColours leaves these colours and
  // this alpha alone.
  NoteOwnColours(g, r);
  if (kui_HasAttribute(r, "textalpha")) g->SetTextAlpha(kui_ToFloat(XmlAttribute(r, "textalpha")), 0, column);
  // Only the exact text "true" hides the gadget.
  if (XmlAttribute(r, "hide") == "true") g->Hide();
  if (kui_HasAttribute(r, "font")) g->SetFont(XmlAttribute(r, "font"));
}

kui_TGadget* CreateFromElement(xmlTextReaderPtr r, kui_TGadget* parent) {
  const kui_TSkinElement element = ReadElement(r, parent);
  const TGadgetType* type = kui_FindGadgetType(XmlName(r));
  // An unknown tag name yields no gadget, and ReadGadgets then reads that element's children with
  // a null parent.
  kui_TGadget* gadget = type ? type->fFunction(element) : nullptr;
  if (gadget) {
    ApplyCommonAttributes(gadget, r);
    DebugLog("Created gadget: " + gadget->gName);
  }
  return gadget;
}

// Reads sibling elements until the end tag that closes them (or the file ends).
void ReadGadgets(xmlTextReaderPtr r, kui_TGadget* parent) {
  int code = xmlTextReaderRead(r);
  // xmlTextReaderRead returns 0 at the end of input and -1 on error; either one stops this level.
  if (code != 1) {
    DebugLog("Problem: VAL = " + std::to_string(code));
    return;
  }
  while (xmlTextReaderNodeType(r) != XML_READER_TYPE_END_ELEMENT) {
    if (xmlTextReaderNodeType(r) == XML_READER_TYPE_ELEMENT) {
      // A self-closing element has no end-tag node, so recursing into it would take its following
      // siblings as its children.
      const bool empty = xmlTextReaderIsEmptyElement(r) == 1;
      kui_TGadget* gadget = CreateFromElement(r, parent);
      if (!empty) ReadGadgets(r, gadget);
    }
    // After a recursion the reader sits on the child's end tag; this read steps past it to the
    // next sibling.
    if (xmlTextReaderRead(r) != 1) return;
  }
}

bool HasXmlExtension(const std::string& name) {
  // The last dot decides: "a.b.XML" gives "XML", which lowercases to a match; "file." gives an
  // empty extension, and a name with no dot is rejected.
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  std::string ext = name.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext == "xml";
}

void WalkFolder(const std::string& folder, const std::function<void(const std::string&)>& readFile) {
  DirListingPtr listing = ReadDir(folder);
  if (!listing) return;
  // An empty name marks the end of the listing.
  for (std::string name = NextFile(listing.get()); !name.empty(); name = NextFile(listing.get())) {
    const std::string path = folder + "/" + name;
    // Entries of type 2 are walked in full before the listing continues, so files are read
    // depth-first in listing order.
    if (FileType(path) == 2) {
      WalkFolder(path, readFile);
    } else if (HasXmlExtension(name)) {
      readFile(path);
    }
  }
}

// The first element, or false when the file has none.
bool ReadToFirstElement(xmlTextReaderPtr r) {
  // Skips the declaration, comments and whitespace nodes that can come before the root element.
  while (xmlTextReaderRead(r) == 1) {
    if (xmlTextReaderNodeType(r) == XML_READER_TYPE_ELEMENT) return true;
  }
  return false;
}

void ReadScreenPanels(xmlTextReaderPtr r, kui_TScreen* screen) {
  // The first end tag of any kind, normally the screen's own, ends the read; nested content inside
  // a child element would reach its own end tag first and stop it early.
  while (xmlTextReaderRead(r) == 1 && xmlTextReaderNodeType(r) != XML_READER_TYPE_END_ELEMENT) {
    if (xmlTextReaderNodeType(r) != XML_READER_TYPE_ELEMENT || XmlName(r) != "panel") continue;
    kui_TGadget* panel = kui_GUI::GetPanel(XmlAttribute(r, "name"));
    // Names that match no loaded panel are skipped without notice.
    if (panel) screen->AddPanel(panel);
  }
}

}  // namespace

int kui_LoadPanelFile(const std::string& path) {
  const std::unique_ptr<XmlReader> reader = kui_OpenSkinFile(path);
  if (!reader) return 0;
  ReadGadgets(reader->get(), nullptr);
  // Returns 1 once the file opens, even when no element produced a gadget.
  return 1;
}

int kui_LoadScreenFile(const std::string& path) {
  const std::unique_ptr<XmlReader> reader = kui_OpenSkinFile(path);
  if (!reader) return 0;
  xmlTextReaderPtr r = reader->get();
  // The root element must be "screen" and carry a non-empty name, or nothing is created.
  if (!ReadToFirstElement(r) || XmlName(r) != "screen") return 0;
  const std::string name = XmlAttribute(r, "name");
  if (name.empty()) return 0;
  kui_TScreen* screen = kui_TScreen::Create(name, XmlAttribute(r, "family"));
  // A self-closing screen has no panels, and reading on would run past it.
  if (xmlTextReaderIsEmptyElement(r) != 1) ReadScreenPanels(r, screen);
  return 1;
}

void kui_LoadPanelFolder(const std::string& folder) {
  WalkFolder(folder, [](const std::string& path) { kui_LoadPanelFile(path); });
}

void kui_LoadScreenFolder(const std::string& folder) {
  WalkFolder(folder, [](const std::string& path) { kui_LoadScreenFile(path); });
}

void kui_RecordLink(kui_TGadget* button, const std::string& screen) {
  kui_State().links.push_back(kui_TLink{button, screen});
}

void kui_ResolveLinks() {
  for (const kui_TLink& link : kui_State().links) {
    // Queued gadgets that are not buttons are dropped; the queue is emptied either way, so a
    // second call does nothing.
    if (auto* button = dynamic_cast<kui_TButton*>(link.gadget)) button->SetNameLink(link.screen);
  }
  kui_State().links.clear();
}
