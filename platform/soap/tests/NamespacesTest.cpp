// The namespace settings: what a value of each key may be, and the
// namespaces made from them.
#include "platform/soap/Namespaces.h"

#include <gtest/gtest.h>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {
namespace {

// Each case runs on a fresh ServiceNamespaces, so an accepted value never carries into the next
// case.
TEST(NamespaceSettings, AValueIsTakenOnlyInTheFormOfItsKey) {
  struct Case {
    const char* key;
    const char* value;
    bool taken;
  };
  // The cases mark the forms: service_namespace is scheme, host and optional port followed by
  // exactly one slash; data_contract_base has no trailing slash; 65535 is accepted and 65536 is
  // not; host labels may not be empty or begin or end with a hyphen; user parts, queries,
  // fragments and percent escapes are refused; a firm is a single segment not starting with a
  // digit.
  const Case cases[] = {
      {"service_namespace", "http://tempuri.org/", true},
      {"Service_Namespace", "https://services.keldo.example:8443/", true},  // keys ignore case
      {"service_namespace", "https://services.keldo.example", false},        // names follow it directly
      {"service_namespace", "https://services.keldo.example:8443/cargas/", false},  // scheme and host only
      {"service_namespace", "http://tempuri.org/%operationName%/", false},
      {"service_namespace", "http://tempuri.org/%4/", false},
      {"service_namespace", "http://tempuri.org//", false},
      {"data_contract_base", "https://contracts.keldo.example", true},
      {"data_contract_base", "https://contracts.keldo.example/", false},  // paths follow it
      {"data_contract_base", "https://contracts.keldo.example/x", false},
      {"meat_traceability_namespace", "http://10.0.0.7:8080", true},
      {"trip_programming_namespace", "http://sivira.keldo.example:65535", true},
      {"trip_programming_namespace", "http://sivira.keldo.example:65536", false},
      {"trip_programming_namespace", "http://sivira.keldo.example:99999", false},
      {"freight_payment_namespace", "https://pay.keldo.example", true},
      {"freight_payment_namespace", "https://pay.keldo.example/api/v1", false},  // host only, no path
      {"freight_payment_namespace", "", false},
      {"freight_payment_namespace", "freight-payment.example.com", false},
      {"freight_payment_namespace", "http://", false},
      {"freight_payment_namespace", "http://.example.com", false},
      {"freight_payment_namespace", "http://svc..example", false},
      {"freight_payment_namespace", "http://svc..example.", false},
      {"freight_payment_namespace", "http://svc.example.", false},
      {"freight_payment_namespace", "http://-svc.example", false},
      {"freight_payment_namespace", "http://svc-.example", false},
      {"freight_payment_namespace", "http://pay%41.example", false},
      {"freight_payment_namespace", "http://pay.example.com:", false},
      {"freight_payment_namespace", "http://pay example.com", false},
      {"freight_payment_namespace", "http://user@pay.example.com", false},
      {"freight_payment_namespace", "http://pay.example.com?y=1", false},
      {"freight_payment_namespace", "http://pay.example.com#x", false},
      {"serialization_base", "1http://schemas.microsoft.com", false},
      {"customer_firm", "Keldo_2", true},
      {"customer_firm", "", false},
      {"customer_firm", "2Keldo", false},
      {"customer_firm", "Keldo.Sul", false},  // one segment
      {"customer_firm", "Keldo Sul", false},
      {"customer_firm", "Keldo/Sul", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value);
    ServiceNamespaces namespaces;
    if (c.taken) {
      EXPECT_TRUE(SetNamespaceSetting(namespaces, c.key, c.value));
      bool found = false;
      // The key is matched case-insensitively against the settings table, and the value must land
      // in the field the table maps it to; found checks that the key is in the table at all.
      for (const NamespaceSetting& s : NamespaceSettings()) {
        if (SameText(s.key, c.key)) {
          EXPECT_EQ(namespaces.*s.field, c.value);
          found = true;
        }
      }
      EXPECT_TRUE(found);
      continue;
    }
    try {
      // A rejected value must throw rather than return false; reaching ADD_FAILURE means it was
      // accepted.
      SetNamespaceSetting(namespaces, c.key, c.value);
      ADD_FAILURE() << "taken";
    } catch (const Exception& e) {
      // The message starts with the key, has "is not" one character after it, and never echoes a
      // non-empty rejected value.
      EXPECT_EQ(e.Message().rfind(c.key, 0), 0u) << e.Message();
      EXPECT_EQ(e.Message().find("is not"), std::string(c.key).size() + 1) << e.Message();
      if (*c.value) {
        EXPECT_EQ(e.Message().find(c.value), std::string::npos) << e.Message();
      }
    }
    // Only the service field is compared, against a default-constructed ServiceNamespaces, to show
    // the rejected value was not stored there.
    EXPECT_EQ(namespaces.service, ServiceNamespaces().service);
  }
  ServiceNamespaces namespaces;
  // A key absent from the table is no error: the call just returns false.
  EXPECT_FALSE(SetNamespaceSetting(namespaces, "endpoint", "http://x.example"));
}

// The built-in values are of their keys' forms: a settings file that
// writes them out changes nothing.
TEST(NamespaceSettings, EveryBuiltInValueIsOfItsKeysForm) {
  const ServiceNamespaces defaults;
  for (const NamespaceSetting& setting : NamespaceSettings()) {
    SCOPED_TRACE(setting.key);
    ServiceNamespaces namespaces;
    EXPECT_TRUE(SetNamespaceSetting(namespaces, setting.key, defaults.*setting.field));
    EXPECT_EQ(namespaces.*setting.field, defaults.*setting.field);
  }
  // The firm default is pinned by value as well, since the round trip above would pass for any
  // value of the right form.
  EXPECT_EQ(defaults.customer_firm, "Cliente");
}

TEST(NamespaceSettings, TheBasesMakeTheContractAndSerializationNamespaces) {
  // The namespace functions read the shared settings, so the test saves them and restores them at
  // the end; the checks are EXPECT, not ASSERT, so the restore is always reached.
  const ServiceNamespaces saved = ServiceNamespaceSettings();
  ServiceNamespaceSettings().data_contract_base = "https://contracts.keldo.example";
  ServiceNamespaceSettings().serialization_base = "https://serial.keldo.example";
  // The contract namespace is the base, then "/2004/07/", then the given name; the two
  // serialization namespaces append fixed paths to their own base.
  EXPECT_EQ(DataContractNamespace("Dominio.ObjetosDeValor"), "https://contracts.keldo.example/2004/07/Dominio.ObjetosDeValor");
  EXPECT_EQ(SerializationArraysNamespace(), "https://serial.keldo.example/2003/10/Serialization/Arrays");
  EXPECT_EQ(SerializationMessageNamespace(), "https://serial.keldo.example/Message");
  ServiceNamespaceSettings() = saved;
}

}  // namespace
}  // namespace keldo
