-- Offers: OFFERTE.MDB. The offer tables (OFFERTE, OFFERTE_RIGHE, the section
-- rows and every child table of a unit) are defined once, for SQLite and
-- PostgreSQL alike, in model/OfferteSchema.cpp; the build renders them
-- after this script ("zolva_dbtool offerte-schema").

CREATE TABLE VERSIONE (
  VERSIONE VARCHAR(50)
);
