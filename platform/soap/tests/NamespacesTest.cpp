// The namespace settings: what a value of each key may be, and the
// namespaces made from them.
#include "platform/soap/Namespaces.h"

#include <gtest/gtest.h>

#include "platform/rtl/Exceptions.h"

namespace keldo {
namespace {

TEST(NamespaceSettings, AValueIsTakenOnlyInTheFormOfItsKey) {
  struct Case {
    const char* key;
    const char* value;
    bool taken;
  };
  const Case cases[] = {
      {"service_namespace", "http://tempuri.org/", true},
      {"service_namespace", "https://services.keldo.example:8443/cargas/", true},
      {"service_namespace", "https://services.keldo.example", false},  // names follow it directly
      {"data_contract_base", "https://contracts.keldo.example", true},
      {"data_contract_base", "https://contracts.keldo.example/", false},  // paths follow it
      {"meat_traceability_namespace", "http://10.0.0.7:8080", true},
      {"freight_payment_namespace", "", false},
      {"freight_payment_namespace", "freight-payment.example.com", false},
      {"freight_payment_namespace", "http://", false},
      {"freight_payment_namespace", "http://.example.com", false},
      {"freight_payment_namespace", "http://pay.example.com:", false},
      {"freight_payment_namespace", "http://pay example.com", false},
      {"freight_payment_namespace", "http://pay.example.com/a\"b", false},
      {"freight_payment_namespace", "http://pay.example.com/x?y=1", false},
      {"serialization_base", "1http://schemas.microsoft.com", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.value);
    ServiceNamespaces namespaces;
    if (c.taken) {
      EXPECT_TRUE(SetNamespaceSetting(namespaces, c.key, c.value));
      bool found = false;
      for (const NamespaceSetting& s : NamespaceSettings()) {
        if (std::string(s.key) == c.key) {
          EXPECT_EQ(namespaces.*s.field, c.value);
          found = true;
        }
      }
      EXPECT_TRUE(found);
      continue;
    }
    try {
      SetNamespaceSetting(namespaces, c.key, c.value);
      ADD_FAILURE() << "taken";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message().rfind(c.key, 0), 0u) << e.Message();
      if (*c.value) {
        EXPECT_EQ(e.Message().find(c.value), std::string::npos) << e.Message();
      }
    }
    EXPECT_EQ(namespaces.service, ServiceNamespaces().service);
  }
  ServiceNamespaces namespaces;
  EXPECT_FALSE(SetNamespaceSetting(namespaces, "endpoint", "http://x.example"));
}

TEST(NamespaceSettings, TheBasesMakeTheContractAndSerializationNamespaces) {
  const ServiceNamespaces saved = ServiceNamespaceSettings();
  ServiceNamespaceSettings().data_contract_base = "https://contracts.keldo.example";
  ServiceNamespaceSettings().serialization_base = "https://serial.keldo.example";
  EXPECT_EQ(DataContractNamespace("Dominio.ObjetosDeValor"), "https://contracts.keldo.example/2004/07/Dominio.ObjetosDeValor");
  EXPECT_EQ(SerializationArraysNamespace(), "https://serial.keldo.example/2003/10/Serialization/Arrays");
  EXPECT_EQ(SerializationMessageNamespace(), "https://serial.keldo.example/Message");
  ServiceNamespaceSettings() = saved;
}

}  // namespace
}  // namespace keldo
