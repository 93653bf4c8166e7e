// Web and mail addresses in memo text, and the address submenu built from
// the lines that hold one.
#pragma once

#include <string>
#include <vector>

// The first address in s, or empty. The schemes "http://", "https://",
// "ftp://", "file://", "mailto:" are tried in this order and the first that
// occurs decides: the address runs from it to the end of s, trailing white
// space removed, up to the first comma, double quote, tab, CR or LF.
// Without a scheme, a mail address: after half-width conversion, the first
// "@" between two ASCII letters, digits or hyphens, with the run of those
// and dots around it, as "mailto:" + address.
std::string FindAddress(const std::string& s);

struct CAddressItem {
    int id = 0;
    std::string line;     // the item's text
    std::string address;  // what choosing it opens
};

// One item per line of text that holds an address, ids ID_ADDRESS_FIRST upward, at
// most 500. Empty when the text holds none: the placeholder stays.
std::vector<CAddressItem> AddressItems(const std::string& text);
