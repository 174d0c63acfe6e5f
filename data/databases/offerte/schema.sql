-- Offers: OFFERTE.MDB. Its other tables come with the offers themselves.

CREATE TABLE VERSIONE (
  VERSIONE VARCHAR(50)
);
