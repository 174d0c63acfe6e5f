-- The interface and print texts in Italian and English. Every text id the
-- program passes as a constant has a row in both tables (a test checks it).

INSERT INTO VERSIONE (VERSIONE) VALUES ('3.3.1.43');
INSERT INTO LINGUAGGI (IDLANG, DESCR) VALUES (1, 'Italiano'), (2, 'English');

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES
  (1, 25010, 'Progettazione unità di trattamento aria'),
  (1, 25130, 'Eliminare la macchina'),
  (1, 30000, 'Errore durante il salvataggio dell''offerta'),
  (1, 60300, 'Numero di offerta non assegnato. Salvare comunque?'),
  (1, 60390, 'Registrazione completata'),
  (1, 60400, 'Registrazione non riuscita'),
  (1, 97120, 'Impossibile aggiornare l''offerta nel database'),
  (1, 135190, 'I due database prezzi hanno versioni diverse');

INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES
  (1, 25010, 'Air handling unit design'),
  (1, 25130, 'Delete the unit'),
  (1, 30000, 'Error while saving the offer'),
  (1, 60300, 'No offer number assigned. Save anyway?'),
  (1, 60390, 'Registration completed'),
  (1, 60400, 'Registration failed'),
  (1, 97120, 'Unable to update the offer in the database'),
  (1, 135190, 'The two prices databases have different versions');

-- Offer terms, execution types, section type names and the bill-of-materials
-- fallback of the offer and section model.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES
  (2, 25060, 'Validità offerta: 30 giorni'),
  (2, 25070, 'Garanzia: 12 mesi'),
  (2, 25080, 'Trasporto: franco fabbrica'),
  (2, 25090, 'Consegna: da concordare'),
  (2, 25100, 'Pagamento: da concordare'),
  (2, 26344, 'Esecuzione standard'),
  (2, 26348, 'Esecuzione per esterno'),
  (2, 26349, 'Esecuzione compatta'),
  (2, 10230, 'Batteria ad acqua'),
  (2, 10350, 'Plenum'),
  (2, 10355, 'Plenum ventilatore'),
  (2, 10400, 'Ventilatore'),
  (2, 10420, 'Giunzione'),
  (2, 500000, 'Articolo');

INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES
  (2, 25060, 'Offer validity: 30 days'),
  (2, 25070, 'Warranty: 12 months'),
  (2, 25080, 'Transport: ex works'),
  (2, 25090, 'Delivery: to be agreed'),
  (2, 25100, 'Payment: to be agreed'),
  (2, 26344, 'Standard execution'),
  (2, 26348, 'Outdoor execution'),
  (2, 26349, 'Compact execution'),
  (2, 10230, 'Water coil'),
  (2, 10350, 'Plenum'),
  (2, 10355, 'Fan plenum'),
  (2, 10400, 'Fan'),
  (2, 10420, 'Joint'),
  (2, 500000, 'Item');

-- The offers database.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES
  (1, 97130, 'La macchina contiene sezioni di un tipo che il programma non sa aprire (%1): salvandola su se stessa i loro dati andrebbero persi. Salvarla come nuova macchina o come nuova offerta.');

INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES
  (1, 97130, 'The unit holds sections of a kind this program cannot open (%1): saving it over itself would delete their data. Save it as a new unit or as a new offer instead.');
