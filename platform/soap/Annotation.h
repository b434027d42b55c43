// Annotations of the registries: bracketed key = value lists whose values
// stand in double quotes, such as [Namespace="urn:x", ArrayItemName="int"].
#pragma once

#include <string>
#include <string_view>

namespace keldo {

// The value of `key` in an annotation text; empty when the key is absent or
// the text is no annotation.
std::string AnnotationValue(std::string_view annotation, std::string_view key);

// Builds the annotation for one or two pairs; a pair with an empty value is
// left out, and no pair at all gives the empty text.
std::string MakeAnnotation(std::string_view key, std::string_view value,
                           std::string_view key2 = {}, std::string_view value2 = {});

}  // namespace keldo
