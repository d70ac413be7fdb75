#pragma once
// The four web pages the program links to and the captions of the welcome window's two author
// entries: the one place to change them. The defaults are placeholder pages of the project.

namespace WebPage {
inline constexpr const char *University = "https://morvane.example.org/pemdal-university";
inline constexpr const char *Institute = "https://morvane.example.org/orvel-institute";
inline constexpr const char *FirstAuthor = "https://morvane.example.org/authors/first";
inline constexpr const char *SecondAuthor = "https://morvane.example.org/authors/second";
} // namespace WebPage

namespace AuthorCaption {
// Each gives the author's name, position and institution.
inline constexpr const char *First = "First Author, Research Scientist, Orvel Institute";
inline constexpr const char *Second = "Second Author, Professor, Pemdal University";
} // namespace AuthorCaption
