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

-- Pricing: the positions of the missing-price message, the damper actuator
-- texts of the section reports, and the descriptions of the demo price rows
-- (door fittings, drip separators, actuators, sheet-metal parts).
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES
  (3, 93180, 'sezione di ripresa'),
  (3, 93190, 'sezione di mandata'),
  (3, 132280, 'Serranda con un servocomando'),
  (3, 132285, 'Serranda con due servocomandi'),
  (3, 132290, 'Serranda con due servocomandi in tandem'),
  (3, 132300, 'Serranda con quattro servocomandi'),
  (3, 700101, 'Maniglia per pannelli da 25 mm (V1) pz.'),
  (3, 700102, 'Maniglia per pannelli da 42 mm (V1) pz.'),
  (3, 700103, 'Cerniera (V1) pz.'),
  (3, 700104, 'Cerniera asportabile (V1) pz.'),
  (3, 700105, 'Cerniera non intrusiva (V1) pz.'),
  (3, 700110, 'Separatore di gocce inox'),
  (3, 700111, 'Separatore di gocce inox alta efficienza'),
  (3, 700120, 'Servocomando serranda'),
  (3, 700130, 'Viteria inox'),
  (3, 700131, 'Oblò di ispezione');

INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES
  (3, 93180, 'return section'),
  (3, 93190, 'supply section'),
  (3, 132280, 'Damper with one actuator'),
  (3, 132285, 'Damper with two actuators'),
  (3, 132290, 'Damper with two actuators in tandem'),
  (3, 132300, 'Damper with four actuators'),
  (3, 700101, 'Handle for 25 mm panels (V1) pcs.'),
  (3, 700102, 'Handle for 42 mm panels (V1) pcs.'),
  (3, 700103, 'Hinge (V1) pcs.'),
  (3, 700104, 'Lift-off hinge (V1) pcs.'),
  (3, 700105, 'Flush hinge (V1) pcs.'),
  (3, 700110, 'Stainless drip separator'),
  (3, 700111, 'High-efficiency stainless drip separator'),
  (3, 700120, 'Damper actuator'),
  (3, 700130, 'Stainless screws'),
  (3, 700131, 'Inspection window');

-- The demo multizone section's parts and its fan base sub-assembly.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES
  (3, 700140, 'Pannello multizona'),
  (3, 700150, 'Basamento ventilatore'),
  (3, 700151, 'Guarnizione'),
  (3, 700152, 'Motore');

INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES
  (3, 700140, 'Multizone panel'),
  (3, 700150, 'Fan base'),
  (3, 700151, 'Gasket'),
  (3, 700152, 'Motor');

-- The offers database.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES
  (1, 97130, 'La macchina contiene sezioni di un tipo che il programma non sa aprire (%1): salvandola su se stessa i loro dati andrebbero persi. Salvarla come nuova macchina o come nuova offerta.');

INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES
  (1, 97130, 'The unit holds sections of a kind this program cannot open (%1): saving it over itself would delete their data. Save it as a new unit or as a new offer instead.');

-- The unit cost and price sheet, its sound and labour summaries, the
-- section cost reports and the pressure-drop lines of the data sheets.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES
  (4, 53000, 'Livelli sonori dell''unità'),
  (4, 53010, 'Banda'),
  (4, 53020, '63 Hz'),
  (4, 53030, '125 Hz'),
  (4, 53040, '250 Hz'),
  (4, 53050, '500 Hz'),
  (4, 53060, '1 kHz'),
  (4, 53070, '2 kHz'),
  (4, 53080, '4 kHz'),
  (4, 53090, '8 kHz'),
  (4, 53100, 'Totale dB(A)'),
  (4, 53110, 'Ripresa - lato aspirazione'),
  (4, 53120, 'Ripresa - lato mandata'),
  (4, 53130, 'Mandata - lato aspirazione'),
  (4, 53140, 'Mandata - lato mandata'),
  (4, 53150, 'Potenza sonora del ventilatore'),
  (4, 53160, 'dB'),
  (4, 53170, 'Isolamento acustico della pannellatura'),
  (4, 53190, 'Linea di mandata'),
  (4, 53200, 'Linea di ripresa'),
  (4, 53210, ' - attenuazione'),
  (4, 53220, ' - attenuazione (piano superiore)'),
  (4, 130300, 'Porte incernierate'),
  (4, 130310, 'Pannelli asportabili con maniglie'),
  (4, 130315, 'Pannelli avvitati'),
  (4, 134410, 'Centro di costo 1 - carpenteria'),
  (4, 134420, 'Centro di costo 2 - montaggio'),
  (4, 134430, 'Centro di costo 3 - pannelli'),
  (4, 134440, 'Centro di costo 4 - componenti'),
  (4, 134450, 'Centro di costo 5 - collaudo'),
  (4, 134460, 'Centro di costo 6 - imballo'),
  (4, 134470, 'Centro di costo 7 - accessori'),
  (4, 134670, 'CC1 carpenteria'),
  (4, 134680, 'CC2 montaggio'),
  (4, 134690, 'CC3 pannelli'),
  (4, 134700, 'CC4 componenti'),
  (4, 134710, 'CC5 collaudo'),
  (4, 134720, 'CC6 imballo'),
  (4, 134730, 'CC7 accessori'),
  (4, 134890, 'Riepilogo manodopera (minuti)'),
  (4, 134900, 'Totale minuti'),
  (4, 134910, 'Costo della manodopera'),
  (4, 148110, 'Perdita di carico (V1) Pa'),
  (4, 148120, 'Perdita di carico lato ripresa (V1) Pa'),
  (4, 148130, 'Perdita di carico (V1) Pa'),
  (4, 220004, 'Componenti della regolazione'),
  (4, 220005, 'Prezzo della regolazione della sezione'),
  (4, 220007, 'Lamiere della regolazione'),
  (4, 220035, 'Regolazione quotata a parte'),
  (4, 911167, 'Regolazione'),
  (4, 911184, 'La configurazione della regolazione non è completa.');

INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES
  (4, 53000, 'Unit sound levels'),
  (4, 53010, 'Band'),
  (4, 53020, '63 Hz'),
  (4, 53030, '125 Hz'),
  (4, 53040, '250 Hz'),
  (4, 53050, '500 Hz'),
  (4, 53060, '1 kHz'),
  (4, 53070, '2 kHz'),
  (4, 53080, '4 kHz'),
  (4, 53090, '8 kHz'),
  (4, 53100, 'Total dB(A)'),
  (4, 53110, 'Return line - inlet side'),
  (4, 53120, 'Return line - outlet side'),
  (4, 53130, 'Supply line - inlet side'),
  (4, 53140, 'Supply line - outlet side'),
  (4, 53150, 'Fan sound power'),
  (4, 53160, 'dB'),
  (4, 53170, 'Casing sound insulation'),
  (4, 53190, 'Supply air line'),
  (4, 53200, 'Return air line'),
  (4, 53210, ' - attenuation'),
  (4, 53220, ' - attenuation (upper level)'),
  (4, 130300, 'Hinged doors'),
  (4, 130310, 'Removable panels with handles'),
  (4, 130315, 'Screwed panels'),
  (4, 134410, 'Cost centre 1 - sheet metal'),
  (4, 134420, 'Cost centre 2 - assembly'),
  (4, 134430, 'Cost centre 3 - panels'),
  (4, 134440, 'Cost centre 4 - components'),
  (4, 134450, 'Cost centre 5 - testing'),
  (4, 134460, 'Cost centre 6 - packaging'),
  (4, 134470, 'Cost centre 7 - accessories'),
  (4, 134670, 'CC1 sheet metal'),
  (4, 134680, 'CC2 assembly'),
  (4, 134690, 'CC3 panels'),
  (4, 134700, 'CC4 components'),
  (4, 134710, 'CC5 testing'),
  (4, 134720, 'CC6 packaging'),
  (4, 134730, 'CC7 accessories'),
  (4, 134890, 'Labour summary (minutes)'),
  (4, 134900, 'Total minutes'),
  (4, 134910, 'Labour cost'),
  (4, 148110, 'Pressure drop (V1) Pa'),
  (4, 148120, 'Return side pressure drop (V1) Pa'),
  (4, 148130, 'Pressure drop (V1) Pa'),
  (4, 220004, 'Controls components'),
  (4, 220005, 'Controls price of the section'),
  (4, 220007, 'Controls sheet-metal parts'),
  (4, 220035, 'Controls quoted separately'),
  (4, 911167, 'Controls'),
  (4, 911184, 'The controls configuration is not complete.');

-- Names of the casing's structure components.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES
  (4, 700201, 'Schiuma poliuretanica, poliolo'),
  (4, 700202, 'Schiuma poliuretanica, isocianato'),
  (4, 700203, 'Lana minerale'),
  (4, 700204, 'Lana minerale sotto le bacinelle'),
  (4, 700205, 'Guarnizione tra le sezioni'),
  (4, 700206, 'Guarnizione dei profili plastici');

INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES
  (4, 700201, 'Polyurethane foam, polyol'),
  (4, 700202, 'Polyurethane foam, isocyanate'),
  (4, 700203, 'Mineral wool'),
  (4, 700204, 'Mineral wool under the drip trays'),
  (4, 700205, 'Gasket between sections'),
  (4, 700206, 'Gasket of the plastic profiles');

-- The drawings: the six unit views' captions, the title block's labels,
-- the failed start of the production drawing, the weight of a section's label.
INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES
  (12, 43051, 'Vista lato ingresso'),
  (12, 43052, 'Vista laterale'),
  (12, 43053, 'Vista lato uscita'),
  (12, 43054, 'Vista laterale opposta'),
  (12, 43055, 'Pianta superiore'),
  (12, 43056, 'Pianta inferiore'),
  (12, 43057, 'Cliente'),
  (12, 43058, 'Riferimento'),
  (12, 43059, 'Sigla'),
  (12, 43060, 'Data'),
  (12, 90097, 'Peso'),
  (12, 911501, 'Impossibile comporre il disegno: il motore CAD non si avvia o il modello di disegno manca');
INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES
  (12, 43051, 'Inlet end view'),
  (12, 43052, 'Side view'),
  (12, 43053, 'Outlet end view'),
  (12, 43054, 'Opposite side view'),
  (12, 43055, 'Top plan'),
  (12, 43056, 'Bottom plan'),
  (12, 43057, 'Customer'),
  (12, 43058, 'Reference'),
  (12, 43059, 'Designation'),
  (12, 43060, 'Date'),
  (12, 90097, 'Weight'),
  (12, 911501, 'The drawing cannot be composed: the CAD engine does not start or the drawing template is missing');
